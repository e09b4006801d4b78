#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ErrorResult.h"

Transaction::Transaction(Database &database) : m_database(database)
{
    m_database.beginTrans();
    m_active = true;
}

Transaction::~Transaction()
{
    if (!m_active || !m_database.isOpen())
        return;
    // Nothing may escape a destructor; the engine keeps the file sound.
    ErrorResult::quietly([this] { m_database.rollback(); });
}

void Transaction::commit()
{
    if (!m_active)
        throw DbError(DbError::TransactionNotStarted, QStringLiteral("Commit or rollback without a transaction begun."));
    m_database.commitTrans();
    m_active = false;
}

void Transaction::rollback()
{
    if (!m_active)
        throw DbError(DbError::TransactionNotStarted, QStringLiteral("Commit or rollback without a transaction begun."));
    m_active = false;
    m_database.rollback();
}
