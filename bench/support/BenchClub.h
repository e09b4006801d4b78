#pragma once

#include "BenchFolder.h"

#include "platform/db/Database.h"

#include <QDate>

// A generated club database "club.db" in a BenchFolder: the roster's tables
// (RosterTables), and beside them what the benchmark asks for.
class BenchClub
{
public:
    enum Table {
        Roster = 0,
        // Squads (none), fee types and the ledger related to Kids.
        Ledger = 1,
        // Table Meets.
        Meets = 2,
    };
    explicit BenchClub(int tables, std::initializer_list<const char *> subfolders = {});

    BenchFolder folder;
    Database db;
};

// Meets "Meet 0", "Meet 1" ... from first, daysApart days apart, their
// results in the three courses in turn.
void addBenchMeets(Database &db, int count, const QDate &first, int daysApart);

// The squad "Gold" (key 1), where imports put the swimmers they add: a club
// without squads refuses them.
void addBenchSquad(Database &db);

// Replaces target (and its journal files) by a copy of the database source.
void copyBenchDatabase(const QString &source, const QString &target);
