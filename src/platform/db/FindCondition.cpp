#include "platform/db/FindCondition.h"

#include "platform/db/SqlText.h"

#include <QRegularExpression>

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
    static const QRegularExpression equality(QStringLiteral(R"(^\s*(\w+)\s*=\s*\?\s*$)"));
    const QRegularExpressionMatch match = equality.match(condition);
    for (int i = 0; match.hasMatch() && m_keyField < 0 && i < fieldNames.size(); ++i) {
        if (fieldNames[i].compare(match.captured(1), Qt::CaseInsensitive) == 0)
            m_keyField = i;
    }
}

void FindCondition::setParameters(const QVariantList &params)
{
    m_statement.bindParameters(params, m_fieldCount + 1);
    m_key.reset();
    if (m_keyField >= 0 && params.size() == 1) {
        const int type = params[0].typeId();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::Short)
            m_key = params[0].toLongLong();
    }
}

std::optional<bool> FindCondition::keyMatch(const QVariantList &values) const
{
    if (!m_key)
        return std::nullopt;
    const QVariant &stored = values[m_keyField];
    if (stored.isNull())
        return false;
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int)
        return stored.toLongLong() == *m_key;
    return std::nullopt; // text or a real: the engine's own comparison
}

bool FindCondition::matches(const QVariantList &values)
{
    if (const std::optional<bool> known = keyMatch(values))
        return *known;
    for (int i = 0; i < m_fieldCount; ++i)
        m_statement.bind(i + 1, values[i]);
    Statement::Reset reset(m_statement);
    return m_statement.step();
}
