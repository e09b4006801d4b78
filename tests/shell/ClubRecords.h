#pragma once

#include "billing/LedgerBalances.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"
#include "roster/Roster.h"
#include "roster/Squads.h"

#include <functional>

// A club database the tests open, with the records the main window hands
// its printouts: the families, the squads and the ledger's balances.
class ClubRecords
{
public:
    // Opens the families and squads of the open database.
    void openLists()
    {
        families.setDB(db);
        families.openTable();
        squads.buildTable(db);
    }

    // A roster printout of one print job on the page printer.
    void printRoster(clsPrinters &pages, const std::function<void(Roster &)> &print)
    {
        Roster roster;
        roster.setDB(db);
        roster.setParents(families);
        roster.setprinters(pages);
        print(roster);
        roster.closePrinter();
    }

    Database db;
    LedgerBalances balances{db};
    Parents families;
    Squads squads;
};
