#include "support/PlainConnection.h"

#include "platform/db/ValueCodec.h"

#include <QFile>

#include <sqlite3.h>

namespace {

void bindPlain(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // The stored forms: none, a whole number, a double, a text.
    const QVariant stored = ValueCodec::parameter(value);
    switch (stored.metaType().id()) {
    case QMetaType::LongLong: sqlite3_bind_int64(statement, index, stored.toLongLong()); break;
    case QMetaType::Double: sqlite3_bind_double(statement, index, stored.toDouble()); break;
    case QMetaType::QString: sqlite3_bind_text(statement, index, stored.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(statement, index); break;
    }
}

} // namespace

PlainConnection::PlainConnection(const QString &path)
{
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(m_db, 5000);
}

PlainConnection::~PlainConnection()
{
    sqlite3_close_v2(m_db);
}

void PlainConnection::ignoreChecks()
{
    run("PRAGMA ignore_check_constraints = ON");
}

QString PlainConnection::run(const QString &sql, const QVariantList &bound)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(m_db));
    for (int i = 0; i < bound.size(); ++i)
        bindPlain(statement, i + 1, bound[i]);
    const int rc = sqlite3_step(statement);
    const QString result = rc == SQLITE_ROW    ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
                           : rc == SQLITE_DONE ? QStringLiteral("done")
                                               : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return result;
}
