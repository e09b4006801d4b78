#include "platform/db/TransactionControl.h"

#include "platform/db/SqlDoor.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

namespace {

// Open while the road runs its statements: the engine asks the authorizer
// when it prepares a statement, also when it prepares one again on its own
// inside a step.
thread_local int roadOpen = 0;

int authorize(void *door, int action, const char *a1, const char *a2, const char *, const char *)
{
    if ((action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT) && roadOpen == 0)
        return SQLITE_DENY;
    // SqlDoor also refuses, for every statement, the pragma that turns the
    // file's checks off.
    return SqlDoor::admits(static_cast<SqlDoor *>(door), action, a1, a2) ? SQLITE_OK : SQLITE_DENY;
}

struct OpenRoad
{
    OpenRoad() { ++roadOpen; }
    ~OpenRoad() { --roadOpen; }
    OpenRoad(const OpenRoad &) = delete;
    OpenRoad &operator=(const OpenRoad &) = delete;
};

} // namespace

void TransactionControl::guard(sqlite3 *db, SqlDoor *door)
{
    sqlite3_set_authorizer(db, &authorize, door);
}

int TransactionControl::run(sqlite3 *db, const QString &sql)
{
    const OpenRoad road;
    return Statement::run(db, sql);
}

void TransactionControl::runOrRaise(sqlite3 *db, const QString &sql)
{
    if (const int rc = run(db, sql); rc != SQLITE_OK)
        Statement::raise(db, rc);
}

int TransactionControl::tryAndEnd(sqlite3 *db, const QString &begin)
{
    const int rc = run(db, begin);
    return rc == SQLITE_OK ? run(db, QStringLiteral("ROLLBACK")) : rc;
}

void TransactionControl::begin(sqlite3 *db)
{
    runOrRaise(db, QStringLiteral("BEGIN"));
}

void TransactionControl::commit(sqlite3 *db)
{
    runOrRaise(db, QStringLiteral("COMMIT"));
}

void TransactionControl::rollback(sqlite3 *db)
{
    runOrRaise(db, QStringLiteral("ROLLBACK"));
}

void TransactionControl::savepoint(sqlite3 *db, const QString &name)
{
    runOrRaise(db, QStringLiteral("SAVEPOINT ") + name);
}

void TransactionControl::release(sqlite3 *db, const QString &name)
{
    runOrRaise(db, QStringLiteral("RELEASE ") + name);
}

void TransactionControl::rollbackTo(sqlite3 *db, const QString &name)
{
    runOrRaise(db, QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
}

void TransactionControl::rollbackToQuietly(sqlite3 *db, const QString &name) noexcept
{
    run(db, QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
}

void TransactionControl::vacuum(sqlite3 *db)
{
    runOrRaise(db, QStringLiteral("VACUUM"));
}

int TransactionControl::tryImmediate(sqlite3 *db)
{
    return tryAndEnd(db, QStringLiteral("BEGIN IMMEDIATE"));
}

int TransactionControl::tryExclusive(sqlite3 *db)
{
    return tryAndEnd(db, QStringLiteral("BEGIN EXCLUSIVE"));
}
