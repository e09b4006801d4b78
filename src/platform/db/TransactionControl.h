#pragma once

#include <QString>

struct sqlite3;
class SqlDoor;

// The one road of the statements that begin, end or mark a transaction: the
// database's transactions and savepoints take it, and the connection itself
// refuses those statements from anything else (its authorizer), however
// they are spelled and whoever prepares them. The statements' text is here
// alone. The same authorizer refuses the pragma that would turn the file's
// checks off (ignore_check_constraints), read or set.
class TransactionControl
{
    friend class Database;
    friend class Savepoint;

    // Sets the refusal on a connection just opened, with the door that holds
    // SQL text from above the layer (none: transactions alone are held).
    static void guard(sqlite3 *db, SqlDoor *door = nullptr);

    // Each raises the engine's error as a DbError.
    static void begin(sqlite3 *db);
    static void commit(sqlite3 *db);
    static void rollback(sqlite3 *db);
    static void savepoint(sqlite3 *db, const QString &name);
    static void release(sqlite3 *db, const QString &name);
    // Back to the savepoint, which then ends.
    static void rollbackTo(sqlite3 *db, const QString &name);
    // The same for a destructor: nothing raised, the engine keeps its state sound.
    static void rollbackToQuietly(sqlite3 *db, const QString &name) noexcept;

    // VACUUM, which begins and ends a transaction of its own inside.
    static void vacuum(sqlite3 *db);

    // Takes the write lock (immediate) or the file whole (exclusive) and
    // ends the transaction at once: the engine's code, SQLITE_BUSY while
    // another connection holds what is asked.
    static int tryImmediate(sqlite3 *db);
    static int tryExclusive(sqlite3 *db);

    // Runs the statements of sql in order while the road is open; the
    // engine's code of the first that fails, or SQLITE_OK.
    static int run(sqlite3 *db, const QString &sql);
    static void runOrRaise(sqlite3 *db, const QString &sql);
    static int tryAndEnd(sqlite3 *db, const QString &begin);
};
