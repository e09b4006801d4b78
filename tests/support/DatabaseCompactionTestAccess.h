#pragma once

#include "shell/DatabaseCompaction.h"

// A compaction of a database a test holds, to stop it between its steps.
// The program compacts through DatabaseLife alone.
struct DatabaseCompactionTestAccess
{
    static DatabaseCompaction of(Database &db) { return DatabaseCompaction({}, db); }
};
