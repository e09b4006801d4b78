#pragma once

#include "platform/db/Database.h"

struct sqlite3;

// The engine's connection under a database, for tests and benchmarks that
// look at what the layer does not show (autocommit, pending statements, the
// engine's own settings). The program itself never reaches it.
struct EngineProbe
{
    static sqlite3 *handle(const Database &database) { return database.handle(); }
};
