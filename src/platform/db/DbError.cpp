#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace {

DbError::Kind kindOf(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return DbError::Kind::Full;
    case SQLITE_BUSY:
        return DbError::Kind::Busy;
    case SQLITE_LOCKED:
        return DbError::Kind::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DbError::Kind::ReadOnly;
    case SQLITE_CANTOPEN:
        return DbError::Kind::CannotOpen;
    case SQLITE_CONSTRAINT:
        return DbError::Kind::Constraint;
    default:
        return DbError::Kind::Other;
    }
}

} // namespace

DbError::DbError(int number, const QString &message, int sqliteCode)
    : std::runtime_error(message.toStdString()), m_number(number), m_sqliteCode(sqliteCode), m_kind(kindOf(sqliteCode)),
      m_message(message)
{
}

DbError::DbError(const DbError &error, const QString &message)
    : std::runtime_error(message.toStdString()), m_number(error.m_number), m_sqliteCode(error.m_sqliteCode), m_kind(error.m_kind),
      m_message(message)
{
}
