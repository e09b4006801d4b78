#include "platform/db/Statement.h"

#include "platform/db/ConstraintReport.h"
#include "platform/db/DbError.h"
#include "platform/db/KindGuard.h"
#include "platform/db/SqlDoor.h"
#include "platform/db/SqlText.h"
#include "platform/db/ValueCodec.h"

#include <QDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// The system's error when the engine failed for want of room: it says
// "database or disk is full", or "disk I/O error" when the write that failed
// was a journal's or a sync. 0 when the failure was another.
int fullDiskError(sqlite3 *db, int code)
{
    if ((code & 0xff) == SQLITE_FULL)
        return ENOSPC;
    if ((code & 0xff) != SQLITE_IOERR)
        return 0;
    const int system = sqlite3_system_errno(db);
    return system == ENOSPC || system == EDQUOT || system == EFBIG ? system : 0;
}

// The engine's words; a write that meets another program's lock names the
// database and what to do instead of "database is locked"; a full disk is
// said in the system's words, as every file the program writes says it.
QString engineMessage(sqlite3 *db, int code)
{
    if (const int full = fullDiskError(db, code))
        return QString::fromLocal8Bit(std::strerror(full));
    if ((code & 0xff) == SQLITE_BUSY) {
        const char *file = sqlite3_db_filename(db, "main");
        if (file && *file)
            return QStringLiteral("%1 is locked by another program. Close the program that holds it, then try again")
                .arg(QDir::toNativeSeparators(QString::fromUtf8(file)));
    }
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The engine's error on the connection, read once: a value a constraint
// refuses names its constraint and is said in the user's words.
DbError engineError(sqlite3 *db, int code)
{
    if ((code & 0xff) == SQLITE_CONSTRAINT) {
        if (std::optional<DbError> refusal = KindGuard::takeRefusal(db))
            return *refusal;
        return ConstraintReport::error(db, code);
    }
    return DbError(DbError::NotFromDao, engineMessage(db, code), code);
}

// Nothing, a 32- or 64-bit whole number or a double: what the codec would
// give back unchanged, so it is bound as it stands. A bulk insert binds
// thousands of them, and the codec's copy of each cost more than the binding.
bool isPlainParameter(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return !value.isNull();
    default:
        return false;
    }
}

} // namespace

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        raise(db, rc);
    const QByteArray rest = QByteArray(tail).replace(';', ' ').trimmed();
    if (!m_stmt)
        throw DbError(DbError::InvalidOperation, QStringLiteral("The SQL statement is empty."));
    if (!rest.isEmpty()) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(DbError::CharactersAfterStatement,
                      QStringLiteral("Characters found after end of SQL statement: %1").arg(QString::fromUtf8(rest)));
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

void Statement::bind(int index, const QVariant &stored)
{
    int rc = SQLITE_OK;
    switch (stored.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return bindNull(index);
    // Plain numbers are read where they stand: a bulk insert binds
    // thousands, and the variant's conversion cost more than the binding.
    case QMetaType::LongLong:
        return bindWhole(index, *static_cast<const qlonglong *>(stored.constData()));
    case QMetaType::Int:
        return bindWhole(index, *static_cast<const int *>(stored.constData()));
    case QMetaType::Double:
        return bindReal(index, *static_cast<const double *>(stored.constData()));
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        // The engine copies the characters (transient): no copy of our own.
        const QString &text = *static_cast<const QString *>(stored.constData());
        rc = sqlite3_bind_text16(m_stmt, index, text.constData(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QString text = stored.toString();
        rc = sqlite3_bind_text16(m_stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        raise(m_db, rc);
}

void Statement::bindWhole(int index, qint64 value)
{
    if (const int rc = sqlite3_bind_int64(m_stmt, index, value); rc != SQLITE_OK)
        raise(m_db, rc);
}

void Statement::bindReal(int index, double value)
{
    if (const int rc = sqlite3_bind_double(m_stmt, index, value); rc != SQLITE_OK)
        raise(m_db, rc);
}

void Statement::bindNull(int index)
{
    if (const int rc = sqlite3_bind_null(m_stmt, index); rc != SQLITE_OK)
        raise(m_db, rc);
}

void Statement::expectParameters(qsizetype given, int first) const
{
    const int expected = parameterCount() - first + 1;
    if (given != expected) {
        throw DbError(DbError::TooFewParameters,
                      QStringLiteral("Wrong number of parameters: %1 given, %2 expected.").arg(given).arg(expected));
    }
}

void Statement::bindParameters(const QVariantList &values, int first)
{
    expectParameters(values.size(), first);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        if (isPlainParameter(value))
            bind(first + i, value);
        else
            bind(first + i, ValueCodec::parameter(value));
    }
}

void Statement::bindKept(int index, const QVariant &stored)
{
    if (stored.metaType().id() != QMetaType::QString) {
        bind(index, stored);
        return;
    }
    // The variant's own characters: no terminator is needed with the length given.
    const QString &text = *static_cast<const QString *>(stored.constData());
    const int rc = sqlite3_bind_text16(m_stmt, index, text.constData(), int(text.size() * 2), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        raise(m_db, rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int code = sqlite3_extended_errcode(m_db);
    const DbError error = engineError(m_db, code);
    sqlite3_reset(m_stmt);
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QVariant Statement::column(int column) const
{
    // One locked call for the value; reading it needs no lock.
    sqlite3_value *value = sqlite3_column_value(m_stmt, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QString::fromUtf8(text, sqlite3_value_bytes(value));
    }
    case SQLITE_BLOB: {
        const char *data = static_cast<const char *>(sqlite3_value_blob(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    default:
        return {};
    }
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

bool Statement::columnIsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

void Statement::exec(sqlite3 *db, const QString &sql)
{
    if (const int rc = run(db, sql); rc != SQLITE_OK)
        raise(db, rc);
}

// Statement by statement, as the engine's own exec does, so nothing after a
// statement refused runs.
int Statement::run(sqlite3 *db, const QString &sql)
{
    struct Finalize
    {
        void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
    };
    const QByteArray text = sql.toUtf8();
    const char *next = text.constData();
    const char *end = next + text.size();
    while (next < end) {
        sqlite3_stmt *prepared = nullptr;
        const char *tail = nullptr;
        int rc = sqlite3_prepare_v2(db, next, int(end - next), &prepared, &tail);
        if (rc != SQLITE_OK)
            return rc;
        next = tail;
        if (!prepared)
            continue;  // blanks, ";" or a comment
        std::unique_ptr<sqlite3_stmt, Finalize> stmt(prepared);
        do
            rc = sqlite3_step(stmt.get());
        while (rc == SQLITE_ROW);
        stmt.reset();
        if (rc != SQLITE_DONE)
            return rc;
    }
    return SQLITE_OK;
}

void Statement::raise(sqlite3 *db, int resultCode)
{
    const int code = db ? sqlite3_extended_errcode(db) : resultCode;
    // The connection's refusals: what SqlDoor refused, in its words, else a
    // transaction statement (TransactionControl).
    if ((code & 0xff) == SQLITE_AUTH) {
        if (std::optional<QString> refusal = SqlDoor::takeRefusal())
            throw DbError(DbError::InvalidOperation, *refusal, code);
        throw DbError(DbError::InvalidOperation,
                      QStringLiteral("A statement that begins, ends or marks a transaction is run only by the database's transactions: use "
                                     "Transaction or Savepoint."),
                      code);
    }
    if (!db)
        throw DbError(DbError::NotFromDao, QString::fromUtf8(sqlite3_errstr(resultCode)), code);
    throw engineError(db, code);
}
