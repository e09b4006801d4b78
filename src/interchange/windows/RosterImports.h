#pragma once

#include <QString>

#include <functional>

class Database;
struct ImportReport;

// The File > Import commands that bring a roster in: each asks for its file,
// runs its import and tells the user what came of it (the problems in a
// message, "Done" and the counts in the status panel only when stored, else
// the panel cleared).
// Each returns true when something was stored, so the window refreshes.
class RosterImports
{
public:
    using Status = std::function<void(const QString &)>;

    static bool importContacts(Database &db, const Status &status);
    static bool importUssNumbers(Database &db, const Status &status);
    static bool importParents5(Database &db, const Status &status);
    static bool importBills(Database &db, const QString &databaseFolder, const Status &status);
    static bool importHyPoint(Database &db, const Status &status);

    // The imports that add swimmers need a squad to put them in: false, after
    // saying where squads are made, when the club has none.
    static bool squadsDeclared(Database &db);

    // Shows the report: its problems, then "Done" and the summary in the
    // status panel, which a run that stored nothing leaves empty.
    static bool tell(const ImportReport &report, const QString &summary, const Status &status);
};
