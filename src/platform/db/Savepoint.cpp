#include "platform/db/Savepoint.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

Savepoint::Savepoint(sqlite3 *db, const QString &name) : m_db(db), m_name(SqlText::name(name))
{
    Statement::exec(TransactionControl(), m_db, QStringLiteral("SAVEPOINT ") + m_name);
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // Nothing may escape a destructor; the engine keeps its own state sound.
    const QByteArray sql = (QStringLiteral("ROLLBACK TO ") + m_name + QStringLiteral("; RELEASE ") + m_name).toUtf8();
    sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
}

void Savepoint::release()
{
    Statement::exec(TransactionControl(), m_db, QStringLiteral("RELEASE ") + m_name);
    m_open = false;
}

void Savepoint::rollback()
{
    Statement::exec(TransactionControl(), m_db, QStringLiteral("ROLLBACK TO ") + m_name + QStringLiteral("; RELEASE ") + m_name);
    m_open = false;
}
