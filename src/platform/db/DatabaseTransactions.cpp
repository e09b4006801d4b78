#include "platform/db/Database.h"

#include "platform/db/DbError.h"
#include "platform/db/KindGuard.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionControl.h"
#include "platform/ErrorResult.h"
#include "platform/OnFailure.h"

#include <sqlite3.h>

// Database's transactions (the outer one a real transaction, nested ones
// savepoints inside it) and its locks on the file.

namespace {

QString savepointName(int level)
{
    return QStringLiteral("corvalin_trans_%1").arg(level);
}

int connectionBusyTimeout(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    int timeout = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        timeout = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return timeout;
}

} // namespace

void Database::syncTransactionLevel()
{
    // The engine ends a transaction by itself after some failures (a full disk).
    if (m_transactionLevel > 0 && sqlite3_get_autocommit(m_db)) {
        m_transactionLevel = 0;
        m_schema->invalidate();
        m_kindFollows.clear();
        followAllKinds();
    }
}

void Database::beginTrans()
{
    ensureOpen();
    syncTransactionLevel();
    if (m_transactionLevel == 0)
        TransactionControl::begin(m_db);
    else
        TransactionControl::savepoint(m_db, savepointName(m_transactionLevel));
    ++m_transactionLevel;
    m_kindFollows.push_back(m_kinds ? m_kinds->follows() : 0);
}

void Database::commitTrans()
{
    ensureOpen();
    settleAll();
    syncTransactionLevel();
    if (m_transactionLevel == 0)
        throw DbError(DbError::TransactionNotStarted, QStringLiteral("Commit or rollback without a transaction begun."));
    if (m_transactionLevel == 1)
        TransactionControl::commit(m_db);
    else
        TransactionControl::release(m_db, savepointName(m_transactionLevel - 1));
    --m_transactionLevel;
    m_kindFollows.pop_back();
}

void Database::rollback()
{
    ensureOpen();
    settleAll();
    syncTransactionLevel();
    if (m_transactionLevel == 0)
        throw DbError(DbError::TransactionNotStarted, QStringLiteral("Commit or rollback without a transaction begun."));
    if (m_transactionLevel == 1)
        TransactionControl::rollback(m_db);
    else
        TransactionControl::rollbackTo(m_db, savepointName(m_transactionLevel - 1));
    --m_transactionLevel;
    m_schema->invalidate();
    const int followsBefore = m_kindFollows.back();
    m_kindFollows.pop_back();
    if (m_kinds && m_kinds->follows() != followsBefore)
        followAllKinds();
}

int Database::tryWriteLock(std::optional<int> waitMs)
{
    ensureOpen();
    const int timeout = connectionBusyTimeout(m_db);
    sqlite3_busy_timeout(m_db, waitMs.value_or(timeout));
    const int rc = TransactionControl::tryImmediate(m_db);
    sqlite3_busy_timeout(m_db, timeout);
    return rc;
}

bool Database::holdAlone()
{
    ensureOpen();
    settleAll();
    // The connection learns of other programs' commits when it next begins a
    // read, and drops the pages it cached before them then. Out of the shared
    // journal it would check its cache against the file's change counter
    // alone, which their commits need not have moved: without this read it
    // would take its old pages for the file, and lose those commits.
    Statement::exec(m_db, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    if (!checkpoint())
        return false;
    // Whatever step fails, the shared journal comes back.
    const OnFailure giveBack([this] { letGo(); });
    // Kept while another connection has the file open.
    if (scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toString().compare(u"delete", Qt::CaseInsensitive) != 0)
        return false;
    // The lock taken now is kept until the connection closes.
    scalar(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const int rc = TransactionControl::tryExclusive(m_db);
    if (rc == SQLITE_OK)
        return true;
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED)
        Statement::raise(m_db, rc);
    letGo();
    return false;
}

void Database::letGo()
{
    ensureOpen();
    // Best effort: a program that opened the file meanwhile can keep the
    // shared journal from coming back, and the connection then works on
    // with the rollback journal until the file is next opened.
    ErrorResult::quietly([this] {
        scalar(QStringLiteral("PRAGMA locking_mode = NORMAL"));
        scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
    });
}
