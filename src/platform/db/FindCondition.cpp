#include "platform/db/FindCondition.h"

#include "platform/db/SqlText.h"

namespace {

QString conditionSql(const QStringList &fieldNames, const QString &condition)
{
    QStringList columns;
    for (int i = 0; i < fieldNames.size(); ++i)
        columns << QStringLiteral("?%1 COLLATE NOCASE AS %2").arg(i + 1).arg(SqlText::name(fieldNames[i]));
    return QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE (%2)").arg(columns.join(u','), condition);
}

} // namespace

FindCondition::FindCondition(sqlite3 *db, const QStringList &fieldNames, const QString &condition)
    : m_condition(condition), m_fieldCount(int(fieldNames.size())), m_statement(db, conditionSql(fieldNames, condition))
{
}

void FindCondition::setParameters(const QVariantList &params)
{
    m_statement.bindParameters(params, m_fieldCount + 1);
}

bool FindCondition::matches(const QVariantList &values)
{
    for (int i = 0; i < m_fieldCount; ++i)
        m_statement.bind(i + 1, values[i]);
    Statement::Reset reset(m_statement);
    return m_statement.step();
}
