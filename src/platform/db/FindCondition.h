#pragma once

#include "platform/db/Statement.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

// Tests rows held in memory against an SQL condition over the row's field
// names, as DAO's Find methods do: the row's values and the condition's own
// parameters are bound, never pasted into the text. Text compares without
// regard to case, as stored text does.
class FindCondition
{
public:
    FindCondition(sqlite3 *db, const QStringList &fieldNames, const QString &condition);

    QString condition() const { return m_condition; }
    // The program's values for the condition's own parameters, in order.
    void setParameters(const QVariantList &params);
    // values: the row's stored values, one per field name.
    bool matches(const QVariantList &values);

private:
    // "Field = ?" with a whole number: compared in memory, as the engine
    // would, instead of one statement per row (a look-up by key).
    std::optional<bool> keyMatch(const QVariantList &values) const;

    QString m_condition;
    int m_fieldCount;
    Statement m_statement;
    int m_keyField = -1;      // the field of a "Field = ?" condition
    std::optional<qint64> m_key; // its parameter, when a whole number
};
