#include "platform/db/Database.h"

#include "platform/db/DatabaseChanges.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/DbError.h"
#include "platform/ErrorResult.h"
#include "platform/OnFailure.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

// The upkeep of a database's files: the journal checkpointed into the file
// when the program is idle, commits of other programs noticed, change
// notices, compaction and copies.

namespace {

// The engine's own threshold of its automatic checkpoint, in pages.
constexpr int AutoCheckpointPages = 1000;
// How soon a checkpoint that a reader held back is tried again.
constexpr int TidyRetryMs = 2000;
// How often an idle program looks for commits of other programs.
constexpr int OthersWatchMs = 2000;

// Timers run only where an event loop runs them: the thread of the
// application. Elsewhere (a worker, a test without an application) the
// tidy and the notices are left to the next command.
bool onApplicationThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

void Database::compact()
{
    ensureOpen();
    settleAll();
    m_statements.clear();
    // The engine builds the compacted file in a temporary database: on disk,
    // not in memory, for a club of any size.
    Statement::exec(m_db, QStringLiteral("PRAGMA temp_store = FILE"));
    const auto inMemoryAgain = qScopeGuard([this] { ErrorResult::quietly([this] { Statement::exec(m_db, QStringLiteral("PRAGMA temp_store = MEMORY")); }); });
    TransactionControl::vacuum(m_db);
}

void Database::copyTo(const QString &target)
{
    ensureOpen();
    if (transactionLevel() > 0)
        throw DbError(DbError::InvalidOperation, QStringLiteral("A database cannot be copied inside a transaction."));
    settleAll();
    if (QFileInfo::exists(target))
        throw DbError(DbError::DatabaseExists, QStringLiteral("Database already exists: '%1'.").arg(QDir::toNativeSeparators(target)));
    sqlite3 *copy = nullptr;
    const int opened = openEngine(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &copy);
    // The connection closes before a copy that failed is removed.
    const OnFailure removeCopy([&target] { DatabaseFile::removeWithJournals(target); });
    const auto closeCopy = qScopeGuard([copy] { sqlite3_close_v2(copy); });
    if (opened != SQLITE_OK)
        Statement::raise(copy, opened);
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", m_db, "main");
    if (!backup)
        Statement::raise(copy, sqlite3_errcode(copy));
    sqlite3_backup_step(backup, -1);
    // The error of the copy, if any, is the destination's.
    const int done = sqlite3_backup_finish(backup);
    if (done != SQLITE_OK)
        Statement::raise(copy, done);
}

bool Database::checkpoint()
{
    ensureOpen();
    settleAll();
    int log = 0;
    int done = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &done);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false;
    if (rc != SQLITE_OK)
        Statement::raise(m_db, rc);
    return log == done;
}

void Database::scheduleTidy(int delayMs)
{
    if (m_tidyScheduled || !m_db)
        return;
    if (!onApplicationThread())
        return;
    if (!m_idle)
        m_idle = std::make_unique<QObject>();
    m_tidyScheduled = true;
    QTimer::singleShot(delayMs, m_idle.get(), [this] {
        m_tidyScheduled = false;
        tidy();
    });
}

void Database::watchOthers()
{
    // Commits of other programs (and what a crash left in the journal) do
    // not pass through the hook of this connection.
    m_othersVersion = changeStamp().dataVersion;
    m_journalHolds = true;
    scheduleTidy();
    if (!onApplicationThread())
        return;
    m_othersWatch = std::make_unique<QTimer>();
    m_othersWatch->setInterval(OthersWatchMs);
    QObject::connect(m_othersWatch.get(), &QTimer::timeout, m_othersWatch.get(), [this] {
        if (!m_db || !sqlite3_get_autocommit(m_db))
            return;
        if (const qint64 version = changeStamp().dataVersion; version != m_othersVersion) {
            m_othersVersion = version;
            m_journalHolds = true;
        }
        if (m_journalHolds)
            tidy();
    });
    m_othersWatch->start();
}

int Database::walCommitted(void *database, sqlite3 *db, const char *name, int pages)
{
    // What the engine does by itself after a commit (this hook replaces its own)...
    if (pages >= AutoCheckpointPages)
        sqlite3_wal_checkpoint(db, name);
    // ...and, however small the journal, the rest once the program is idle.
    auto *self = static_cast<Database *>(database);
    self->m_journalHolds = true;
    self->scheduleTidy();
    self->scheduleChangeNotice();
    return SQLITE_OK;
}

DatabaseChanges &Database::changes()
{
    if (!m_changes)
        m_changes = std::make_unique<DatabaseChanges>();
    return *m_changes;
}

void Database::scheduleChangeNotice()
{
    // Nobody listens before changes() is asked for.
    if (m_noticeScheduled || !m_changes)
        return;
    if (!onApplicationThread())
        return;
    m_noticeScheduled = true;
    QTimer::singleShot(0, m_changes.get(), [this] {
        m_noticeScheduled = false;
        // A database closed meanwhile has nothing more to read.
        if (m_db)
            emit m_changes->committed();
    });
}

void Database::tidy()
{
    if (!m_db)
        return;
    // No read outlives the command that made it: a standing read would hold
    // the journal back from the file, for this program and every other.
    settleAll();
    if (!m_journalHolds || m_readOnly || !sqlite3_get_autocommit(m_db))
        return; // the commit that ends a transaction asks again
    int log = 0;
    int done = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &done);
    if (rc == SQLITE_OK && done == log) {
        m_journalHolds = false;
        return;
    }
    // A reader holds part of the journal back (another program's): try again
    // in a while.
    scheduleTidy(TidyRetryMs);
}

QByteArray Database::image()
{
    if (transactionLevel() > 0)
        throw DbError(DbError::InvalidOperation, QStringLiteral("A database cannot be copied inside a transaction."));
    sqlite3_int64 size = 0;
    unsigned char *data = sqlite3_serialize(m_db, "main", &size, 0);
    if (!data)
        throw DbError(DbError::NotFromDao,
                      QStringLiteral("Could not read '%1' whole: %2").arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(sqlite3_errmsg(m_db))),
                      sqlite3_extended_errcode(m_db));
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    sqlite3_free(data);
    return bytes;
}
