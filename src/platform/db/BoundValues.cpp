#include "platform/db/BoundValues.h"

#include "platform/db/Statement.h"
#include "platform/db/ValueCodec.h"

void BoundValues::whole(qint64 value)
{
    m_statement.bindWhole(m_next++, value);
}

void BoundValues::real(double value)
{
    m_statement.bindReal(m_next++, value);
}

void BoundValues::none()
{
    m_statement.bindNull(m_next++);
}

void BoundValues::truth(bool value)
{
    m_statement.bindWhole(m_next++, ValueCodec::truth(value));
}

void BoundValues::list(const QVariantList &values)
{
    m_statement.bindParameters(values, m_next);
    m_next += int(values.size());
}
