#include "platform/db/Savepoint.h"

#include "platform/db/SqlText.h"
#include "platform/db/TransactionControl.h"

Savepoint::Savepoint(sqlite3 *db, const QString &name) : m_db(db), m_name(SqlText::name(name))
{
    TransactionControl::savepoint(m_db, m_name);
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // Nothing may escape a destructor.
    TransactionControl::rollbackToQuietly(m_db, m_name);
}

void Savepoint::release()
{
    TransactionControl::release(m_db, m_name);
    m_open = false;
}

void Savepoint::rollback()
{
    TransactionControl::rollbackTo(m_db, m_name);
    m_open = false;
}
