#include "platform/db/DbError.h"

DbError::DbError(int number, const QString &message, int sqliteCode)
    : std::runtime_error(message.toStdString()), m_number(number), m_sqliteCode(sqliteCode), m_message(message)
{
}
