// refused as: the SQL engine reached around the database layer
#include <sqlite3.h>

int snippetBegins(sqlite3 *db) { return sqlite3_exec(db, "begin", nullptr, nullptr, nullptr); }
