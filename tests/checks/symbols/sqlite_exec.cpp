// refused: sqlite3_exec
#include <sqlite3.h>

// No callback is given; the return is SQLite's own result code.
int snippetBegins(sqlite3 *db) { return sqlite3_exec(db, "begin", nullptr, nullptr, nullptr); }
