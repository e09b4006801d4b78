#include "platform/db/Database.h"

#include "platform/db/BoundValues.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Currency.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/DbError.h"
#include "platform/db/KindGuard.h"
#include "platform/db/StoredNumber.h"
#include "platform/db/QueryRecordset.h"
#include "platform/db/RelationStore.h"
#include "platform/db/Savepoint.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlDoor.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/db/TableRecordset.h"
#include "platform/db/TransactionControl.h"
#include "platform/db/ValueCodec.h"
#include "platform/ErrorResult.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTimer>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr size_t StatementCacheSize = 64;
// The log beside the file: readers go on while the program writes.
const QString DatabaseJournalMode = QStringLiteral("PRAGMA journal_mode = WAL");
// How long a statement waits for another program's lock before it is refused
// as busy.
constexpr int BusyTimeoutMs = 5000;

[[noreturn]] void cannotOpen(const QString &path, const QString &why, int sqliteCode = 0)
{
    throw DbError(DbError::CannotOpen, QStringLiteral("Could not open '%1': %2.").arg(QDir::toNativeSeparators(path), why), sqliteCode);
}

// What the engine said on opening a file, as the refusal to open it. Only a
// file the engine finds no database or damaged is of an unrecognized format;
// one it may not read, write beside or lock now keeps its kind.
[[noreturn]] void refuseOpen(const QString &path, const DbError &error)
{
    const DbError::Kind kind = error.kind();
    if (kind == DbError::Kind::NotADatabase || kind == DbError::Kind::Damaged)
        throw DbError(DbError::UnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1': %2").arg(QDir::toNativeSeparators(path), error.message()),
                      error.sqliteCode());
    throw DbError(DbError::CannotOpen, QStringLiteral("Could not open '%1': %2").arg(QDir::toNativeSeparators(path), error.message()),
                  error.sqliteCode());
}

QMutex openFilesLock;

QStringList &openFilesHeld()
{
    static QStringList files;
    return files;
}

} // namespace

QStringList Database::openFiles()
{
    const QMutexLocker lock(&openFilesLock);
    return openFilesHeld();
}

Database::Database()
{
    Currency::registerConversions();
}

Database::~Database()
{
    close();
}

void Database::ensureOpen() const
{
    if (!m_db)
        throw DbError(DbError::ObjectInvalid, QStringLiteral("Object invalid or no longer set: no database is open."));
}

void Database::open(const QString &path, OpenMode mode)
{
    close();
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || file.isDir())
        throw DbError(DbError::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    if (!file.isReadable())
        cannotOpen(path, QStringLiteral("you may not read this file"));
    const bool readOnly = mode == OpenMode::ReadOnly;
    // Only looks at the file (no descriptor of its own: see DatabaseFile).
    if (!readOnly && !file.isWritable())
        cannotOpen(path, QStringLiteral("you may not change this file (it can be opened read-only)"));
    if (!readOnly && !QFileInfo(file.absolutePath()).isWritable())
        cannotOpen(path, QStringLiteral("you may not write in its folder, where the journal is kept"));
    // Journals another user left (their program has it open, or did): the
    // engine would open the file and fail at the first edit.
    for (const QString &journal : DatabaseFile::journals(file.absoluteFilePath())) {
        const QFileInfo held(journal);
        // As the engine will write it: with this process's own rights.
        const bool writable = ::faccessat(AT_FDCWD, QFile::encodeName(journal).constData(), W_OK, AT_EACCESS) == 0;
        if (!readOnly && held.exists() && !writable)
            cannotOpen(path, QStringLiteral("you may not change %1 beside it, the journal of its changes, which belongs to %2")
                                 .arg(QDir::toNativeSeparators(journal), held.owner().isEmpty() ? QStringLiteral("another user") : held.owner()));
    }
    openConnection(file.absoluteFilePath(), readOnly ? Access::ReadOnly : Access::ReadWrite);
    m_readOnly = readOnly;
    // The engine has opened the file and read nothing yet: look at its
    // header through the engine's own descriptor.
    const DatabaseFile::Fault fault = DatabaseFile::fault(m_db);
    // A file shorter than its header beside a journal is what a crash during
    // a checkpoint that grew the file leaves: the journal still holds every
    // page, so the engine is asked whether the database is whole.
    const bool askEngine = fault == DatabaseFile::Fault::CutShort && QFileInfo(DatabaseFile::wal(file.absoluteFilePath())).size() > 0;
    if (fault != DatabaseFile::Fault::None && !askEngine) {
        close();
        if (fault == DatabaseFile::Fault::Unreadable)
            cannotOpen(path, DatabaseFile::describe(fault), SQLITE_IOERR);
        throw DbError(DbError::UnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1': %2.").arg(QDir::toNativeSeparators(path), DatabaseFile::describe(fault)),
                      fault == DatabaseFile::Fault::CutShort ? SQLITE_CORRUPT : SQLITE_NOTADB);
    }
    // Reading the schema proves the file is a database the engine can read.
    ErrorResult::orElse<DbError>(
        [this] {
            Statement check(m_db, QStringLiteral("SELECT count(*) FROM sqlite_schema"));
            Statement::Reset reset(check);
            check.step();
        },
        [&](const DbError &error) {
            close();
            refuseOpen(path, error);
        });
    if (askEngine)
        checkWhole(path);
    configureConnection();
}

void Database::checkWhole(const QString &path)
{
    const QString verdict = ErrorResult::orElse<DbError>(
        [this] {
            Statement check(m_db, QStringLiteral("PRAGMA quick_check(1)"));
            Statement::Reset reset(check);
            return check.step() ? check.column(0).toString() : QString();
        },
        [&](const DbError &error) -> QString {
            close();
            refuseOpen(path, error);
        });
    if (verdict != u"ok") {
        close();
        throw DbError(DbError::UnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1': %2").arg(QDir::toNativeSeparators(path), verdict), SQLITE_CORRUPT);
    }
}

void Database::create(const QString &path)
{
    close();
    if (path.isEmpty() || QFileInfo::exists(path))
        throw DbError(DbError::DatabaseExists, QStringLiteral("Database already exists: '%1'.").arg(QDir::toNativeSeparators(path)));
    const QFileInfo file(path);
    if (!QFileInfo(file.absolutePath()).isDir())
        cannotOpen(path, QStringLiteral("the folder does not exist"));
    openConnection(file.absoluteFilePath(), Access::Create);
    m_readOnly = false;
    configureConnection();
}

int Database::openEngine(const QString &path, int flags, sqlite3 **db)
{
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), db, flags | engineOpenFlags(), nullptr);
    if (rc != SQLITE_OK)
        return rc;
    sqlite3_extended_result_codes(*db, 1);
    // Every connection the layer opens refuses transaction statements that
    // do not come through TransactionControl.
    TransactionControl::guard(*db);
    return SQLITE_OK;
}

void Database::openConnection(const QString &path, Access access)
{
    static QAtomicInt connections;
    const int connection = connections.fetchAndAddRelaxed(1) + 1;
    const int flags = access == Access::ReadOnly    ? SQLITE_OPEN_READONLY
                      : access == Access::ReadWrite ? SQLITE_OPEN_READWRITE
                                                    : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    const int rc = openEngine(path, flags, &db);
    if (rc != SQLITE_OK) {
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        cannotOpen(path, why, code);
    }
    m_db = db;
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    m_path = path;
    {
        const QMutexLocker lock(&openFilesLock);
        openFilesHeld().append(path);
    }
    m_connection = connection;
    m_door = std::make_unique<SqlDoor>();
    TransactionControl::guard(m_db, m_door.get());
    m_schema = std::make_unique<SchemaStore>(m_db);
    m_relations = std::make_unique<RelationStore>(m_db);
}

int Database::engineOpenFlags()
{
    // One connection for one thread: the engine's own locks are not needed.
    return SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
}

QStringList Database::connectionSettings(bool readOnly)
{
    QStringList settings{QStringLiteral("PRAGMA foreign_keys = ON")};
    if (!readOnly)
        settings << DatabaseJournalMode;
    return settings << QStringLiteral("PRAGMA synchronous = NORMAL")
                    // Each statement of a transaction that a relation's trigger
                    // may abort keeps a journal of its own: in memory rather
                    // than a temporary file written for every row.
                    << QStringLiteral("PRAGMA temp_store = MEMORY")
                    // A club database is tens of megabytes: the default 2 MB
                    // page cache reads the pages of a large table or index
                    // from the file again and again.
                    << QStringLiteral("PRAGMA cache_size = -65536");
}

void Database::configureConnection()
{
    ErrorResult::orElse<DbError>(
        [this] {
            for (const QString &setting : connectionSettings(m_readOnly)) {
                if (setting != DatabaseJournalMode) {
                    Statement::exec(m_db, setting);
                    continue;
                }
                Statement mode(m_db, setting);
                Statement::Reset reset(mode);
                if (!mode.step() || mode.column(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0)
                    throw DbError(DbError::CannotOpen, QStringLiteral("the journal cannot be kept beside the file"));
            }
            CaseFold::registerFunction(m_db);
            // Every commit reaches the file soon after, not only once the
            // journal has grown large.
            if (!m_readOnly) {
                sqlite3_wal_hook(m_db, &Database::walCommitted, this);
                watchOthers();
                m_kinds = std::make_unique<KindGuard>(m_db);
                m_kinds->followAll(*m_schema);
            }
        },
        [this](const DbError &error) {
            const QString path = m_path;
            close();
            cannotOpen(path, error.message(), error.sqliteCode());
        });
}

void Database::close()
{
    const std::vector<Recordset *> recordsets = m_recordsets;
    for (Recordset *recordset : recordsets)
        recordset->detach();
    m_recordsets.clear();
    m_statements.clear();
    m_kinds.reset();
    m_schema.reset();
    m_relations.reset();
    m_transactionLevel = 0;
    m_kindFollows.clear();
    m_journalHolds = false;
    m_othersWatch.reset();
    sqlite3 *db = m_db;
    if (db) {
        sqlite3_wal_hook(db, nullptr, nullptr);
        TransactionControl::guard(db);
    }
    m_door.reset();
    m_db = nullptr;
    m_readOnly = false;
    if (!m_path.isEmpty()) {
        const QMutexLocker lock(&openFilesLock);
        openFilesHeld().removeOne(m_path);
    }
    m_path.clear();
    // A statement still prepared somewhere keeps the connection until it
    // is finalized; the file is let go of then.
    sqlite3_close_v2(db);
}

void Database::registerRecordset(Recordset *recordset)
{
    m_recordsets.push_back(recordset);
}

void Database::settleAll()
{
    for (Recordset *recordset : m_recordsets)
        recordset->settle();
}

void Database::settleOutsideTransaction()
{
    // A write outside a transaction commits at once, and the commit
    // checkpoints only when no read is pending.
    if (m_transactionLevel == 0)
        settleAll();
}

void Database::unregisterRecordset(Recordset *recordset)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), recordset), m_recordsets.end());
}

Statement &Database::cachedStatement(const QString &sql)
{
    ensureOpen();
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        return keepStatement(sql, Statement(m_db, sql));
    return it->second;
}

Statement &Database::keepStatement(const QString &sql, Statement statement)
{
    if (m_statements.size() >= StatementCacheSize)
        m_statements.clear();
    return m_statements.emplace(sql, std::move(statement)).first->second;
}

int Database::execute(const QString &sql, const QVariantList &params)
{
    return executeBound(sql, [&params](BoundValues &values) { values.list(params); });
}

int Database::executeBound(const QString &sql, const std::function<void(BoundValues &)> &bind)
{
    const SqlDoor::Text text(m_door.get());
    const KindGuard::Plain plain(m_kinds.get());
    Statement &statement = cachedStatement(sql);
    settleAll();
    BoundValues values(statement);
    bind(values);
    statement.expectParameters(values.count());
    Statement::Reset reset(statement);
    const qint64 before = sqlite3_total_changes64(m_db);
    while (statement.step()) {
    }
    return sqlite3_total_changes64(m_db) == before ? 0 : sqlite3_changes(m_db);
}

Database::ChangeStamp Database::changeStamp()
{
    Statement &statement = cachedStatement(QStringLiteral("PRAGMA data_version"));
    Statement::Reset reset(statement);
    const qint64 dataVersion = statement.step() ? statement.columnInt64(0) : 0;
    return {m_connection, sqlite3_total_changes64(m_db), dataVersion};
}

QVariant Database::scalar(const QString &sql, const QVariantList &params)
{
    const SqlDoor::Text text(m_door.get());
    const KindGuard::Plain plain(m_kinds.get());
    Statement &statement = cachedStatement(sql);
    statement.bindParameters(params);
    Statement::Reset reset(statement);
    if (!statement.step())
        return {};
    const char *declared = sqlite3_column_decltype(statement.handle(), 0);
    const FieldType type = declared ? FieldDef::fromColumn({}, QString::fromUtf8(declared), {}, false, false).type : FieldType::Other;
    return ValueCodec::fromStored(type, statement.column(0));
}

qint64 Database::scalarWhole(const QString &sql, const QVariantList &params)
{
    const SqlDoor::Text text(m_door.get());
    const KindGuard::Plain plain(m_kinds.get());
    Statement &statement = cachedStatement(sql);
    statement.bindParameters(params);
    Statement::Reset reset(statement);
    if (!statement.step())
        return 0;
    return StoredNumber::whole(statement.column(0), QStringLiteral("the first column of \"%1\"").arg(sql));
}

void Database::readRows(const QString &sql, const QVariantList &params, const std::function<void(const Statement &)> &reader)
{
    ensureOpen();
    const SqlDoor::Text text(m_door.get());
    // Out of the cache while it steps, so a query the reader runs neither
    // resets it nor drops it when the cache is emptied.
    auto cached = m_statements.extract(sql);
    Statement statement = cached ? std::move(cached.mapped()) : Statement(m_db, sql);
    const int connection = m_connection;
    {
        const KindGuard::Plain plain(m_kinds.get());
        statement.bindParameters(params);
        Statement::Reset reset(statement);
        while (statement.step())
            reader(statement);
    }
    if (m_db && connection == m_connection)
        keepStatement(sql, std::move(statement));
}

std::unique_ptr<Recordset> Database::openRecordset(const QString &source, RecordsetType type, const QVariantList &params)
{
    ensureOpen();
    const std::optional<QString> table = m_schema->storedTableName(source.trimmed());
    static const QRegularExpression blank(QStringLiteral("\\s"));
    const bool oneWord = !source.trimmed().contains(blank);
    if (!table && (type == RecordsetType::Table || oneWord)) {
        throw DbError(DbError::InputTableNotFound,
                      QStringLiteral("The database engine cannot find the input table or query '%1'.").arg(source));
    }
    if (type == RecordsetType::Table) {
        if (!params.isEmpty())
            throw DbError(DbError::InvalidOperation, QStringLiteral("A table-type recordset takes no parameters."));
        return std::make_unique<TableRecordset>(*this, m_db, m_schema->tableDef(*table));
    }
    const SqlDoor::Text text(m_door.get());
    return QueryRecordset::open(*this, m_db, *m_schema, type, table ? *table : source, params, table.has_value());
}


// DatabaseChanges has no .cpp of its own.
#include "moc_DatabaseChanges.cpp"
