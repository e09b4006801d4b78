#pragma once

#include <memory>

class Database;
class Recordset;

// What the table classes share about their database and recordset: using
// one before setDB, or a recordset before it is opened, is a DbError
// (object not set), as it was an error before.
Database &givenDatabase(Database *db);
Recordset &openedRecordset(const std::unique_ptr<Recordset> &recordset);
