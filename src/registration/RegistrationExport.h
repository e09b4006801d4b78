#pragma once

#include "foundation/FixedRecord.h"
#include "registration/RegistrationRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Recordset;
class Setupdata;
class clsPrinters;

// The run both registration exports share: the file replaced whole, the
// summary printed, A0 and C1, the swimmers' records, Z0 and the counts. The
// swimmers' rows are changed in one transaction that stands only when the
// file was written whole; the file takes its place after the commit, and a
// kill in between is finished when the database is next opened
// (PendingFiles), so the file and the registration dates agree.
class RegistrationExport
{
public:
    // One swimmer's records and its line of the summary.
    struct Swimmer
    {
        // Written as they stand; what their columns changed is named.
        QList<FixedRecord> records;
        QString status; // "N", "R" or "D" (not listed)
        QString name;
        QString id;
        bool noBirthday = false; // D1 holds no birth date
        // The name as the records take it: last, first, initial, nickname.
        QStringList nameParts;
    };
    using Builder = std::function<Swimmer(Recordset &rows)>;

    // Walks the rows from the current one to the end. Returns "" or why the
    // file could not be written.
    static QString write(Database &db, Setupdata &settings, clsPrinters &printer, const QString &path,
                         const FixedRecord &header, Recordset &rows, const Builder &build,
                         RegistrationRecords::Counts &counts);

    // The steps between which a kill leaves a file and a database that must
    // still agree; tests stop a run there as a kill would.
    enum class Step { FileWritten, DatesStored };
    using StepHook = std::function<void(Step)>;
    static void setStepHook(StepHook hook);
};
