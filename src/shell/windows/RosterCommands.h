#pragma once

#include <QPointer>

class Categories;
class clsPrinters;
class Database;
class FamilyBilling;
class Kiddata;
class Parents;
class QWidget;
class Setupdata;
class Squads;
class kids;

// The main window's family and swimmer commands: each hands the window's
// objects to the roster window that does the work and shows it.
class RosterCommands
{
public:
    // The objects the windows work on; they live as long as the main window
    // (Parents and Squads are replaced when another database is opened, so
    // they are asked for each time).
    struct Objects
    {
        QWidget *window = nullptr;
        Database *db = nullptr;
        Parents *parents = nullptr;
        Squads *squads = nullptr;
        kids *swimmers = nullptr;
        Categories *categories = nullptr;
        Setupdata *setup = nullptr;
        clsPrinters *printer = nullptr;
        // The billing windows the family editor and "Kids names" open.
        FamilyBilling *billing = nullptr;
    };

    // Family > Add family: a new family row (member type 1, active), then the
    // family editor in add mode.
    static void addFamily(const Objects &objects);
    // Family > Parent detail: the family editor on the chosen family.
    static void parentDetail(const Objects &objects);
    // Swimmers > Move to other family, from the chosen family.
    static void moveToOtherFamily(const Objects &objects, qint32 familyKey);
    // Swimmers > Move between squads.
    static void moveBetweenSquads(const Objects &objects);
    // Family > Print active / inactive families.
    static void printFamilies(const Objects &objects, bool active);
    // True when the club has a squad; otherwise the user is told, in
    // `lacking` ("The club has no squads to print lists of."), and where
    // squads are made.
    static bool clubHasSquads(Database &db, const QString &lacking);
    // Print > Roster or Attendance lists.
    static void printRoster(const Objects &objects);
    // Print > Squad lists.
    static void printSquadLists(const Objects &objects);
    // Print > Labels > Address Labels.
    static void printAddressLabels(const Objects &objects);
    // Family > Show kids by squad: the modeless swimmers-by-squad window; a
    // second call brings the open one forward.
    void showKidsBySquad(const Objects &objects);
    // Closes the modeless windows: they work on a database the main window
    // no longer holds.
    void closeWindows();

private:
    QPointer<Kiddata> m_kidsBySquad;
    const Database *m_kidsBySquadDb = nullptr;
};
