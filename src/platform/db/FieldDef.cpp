#include "platform/db/FieldDef.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/SqlText.h"
#include "platform/db/ValueCodec.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Declared types: each DAO type has its own, so a stored column says what it
// is. Their SQLite affinities suit the stored forms (INTEGER for whole
// numbers, TEXT for text, NUMERIC otherwise).
constexpr auto BooleanType = "BOOLEAN";
constexpr auto IntegerType = "SMALLINT";
constexpr auto LongType = "INTEGER";
constexpr auto CurrencyType = "CURRENCY";
constexpr auto SingleType = "SINGLE";
constexpr auto DateType = "DATETIME";
constexpr auto NonEmptyText = "NONEMPTY";

[[noreturn]] void invalid(const FieldDef &field, const QString &why)
{
    throw DbError(DbError::InvalidOperation, QStringLiteral("Invalid field definition '%1': %2").arg(field.name, why));
}

QString typeDeclaration(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Boolean: return BooleanType;
    case FieldType::Integer: return IntegerType;
    case FieldType::Long: return field.autoIncrement ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : LongType;
    case FieldType::Currency: return CurrencyType;
    case FieldType::Single: return SingleType;
    case FieldType::Date: return DateType;
    case FieldType::Text:
        return (field.allowZeroLength ? QString() : QString(NonEmptyText) + u' ')
               + QStringLiteral("TEXT(%1) COLLATE NOCASE").arg(field.size);
    case FieldType::Other: break;
    }
    invalid(field, QStringLiteral("no field type given"));
}

QString checkClause(const FieldDef &field, const QString &table)
{
    QString clauses;
    if (const QString rule = field.checkText(); !rule.isEmpty())
        clauses += QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(SqlText::name(FieldDef::checkName(table, field.name)), rule);
    // The kind's own, so a refusal names which rule the value broke.
    if (const QString rule = FieldKinds::checkText(field); !rule.isEmpty())
        clauses += QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(SqlText::name(FieldKinds::checkName(table, field.name)), rule);
    return clauses;
}

// The value of an SQL literal as stored: 'text', a number, or NULL.
QVariant literalValue(const QString &sql)
{
    const QString t = sql.trimmed();
    if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\''))
        return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool ok = false;
    const qlonglong whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double number = t.toDouble(&ok);
    if (ok)
        return number;
    return t.compare(u"NULL", Qt::CaseInsensitive) == 0 ? QVariant() : QVariant(t);
}

// A stored default as DAO shows it: the text itself, "-1" for True.
QString defaultText(FieldType type, const QVariant &stored)
{
    const QVariant value = ValueCodec::fromStored(type, stored);
    switch (type) {
    case FieldType::Boolean: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case FieldType::Currency: return value.value<Currency>().toString();
    case FieldType::Date:
        return value.metaType().id() == QMetaType::QDate ? ValueCodec::dateText(value.toDate()) : value.toString();
    default: return value.toString();
    }
}

int byteSize(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long: case FieldType::Single: return 4;
    case FieldType::Currency: case FieldType::Date: return 8;
    default: return 0;
    }
}

} // namespace

QString FieldDef::checkText() const
{
    const QString column = SqlText::name(name);
    const auto [least, most] = wholeRange();
    if (least < most)
        return QStringLiteral("%1 BETWEEN %2 AND %3").arg(column).arg(least).arg(most);
    if (type != FieldType::Text)
        return {};
    return QStringLiteral("length(%1) <= %2%3")
        .arg(column)
        .arg(size)
        .arg(allowZeroLength ? QString() : QStringLiteral(" AND %1 <> ''").arg(column));
}

std::pair<qint64, qint64> FieldDef::wholeRange() const
{
    std::pair<qint64, qint64> own{0, 0};
    if (type == FieldType::Integer)
        own = {-32768, 32767};
    if (type == FieldType::Long && !autoIncrement)
        own = {-2147483648LL, 2147483647};
    // A declared range narrows the type's, never widens it.
    if (range && own.first < own.second)
        return {std::max(own.first, range->first), std::min(own.second, range->second)};
    return own;
}

QString FieldDef::defaultClause() const
{
    if (!defaultValue)
        return {};
    if (autoIncrement)
        invalid(*this, QStringLiteral("an auto-increment field has no default value"));
    const QVariant stored = ValueCodec::defaultStored(*this, *defaultValue);
    if (stored.metaType().id() == QMetaType::QString)
        return QStringLiteral(" DEFAULT ") + SqlText::literal(stored.toString());
    return QStringLiteral(" DEFAULT ") + stored.toString();
}

QString FieldDef::declaration(const QString &table) const
{
    if (name.trimmed().isEmpty())
        invalid(*this, QStringLiteral("the field has no name"));
    if (type == FieldType::Text && (size < 1 || size > 255))
        invalid(*this, QStringLiteral("a text field holds 1 to 255 characters, not %1").arg(size));
    if (autoIncrement && type != FieldType::Long)
        invalid(*this, QStringLiteral("only a Long field can be auto-increment"));
    if (kind != FieldKind::Any && FieldKinds::checkText(*this).isEmpty())
        invalid(*this, QStringLiteral("a swim time is a Single, a date up to today a Date and a name a Text"));
    return SqlText::name(name) + u' ' + typeDeclaration(*this) + defaultClause() + checkClause(*this, table);
}

FieldDef FieldDef::fromColumn(const QString &name, const QString &declaredType, const QString &defaultSql, bool hasDefault,
                              bool autoIncrement)
{
    static const QRegularExpression textType(QStringLiteral("^(NONEMPTY\\s+)?TEXT\\s*\\(\\s*(\\d+)\\s*\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString upper = declaredType.trimmed().toUpper();
    FieldDef field{.name = name, .type = FieldType::Other};
    if (const auto match = textType.match(upper); match.hasMatch()) {
        field.type = FieldType::Text;
        field.size = match.captured(2).toInt();
        field.allowZeroLength = match.captured(1).isEmpty();
    } else {
        const std::pair<const char *, FieldType> types[] = {
            {BooleanType, FieldType::Boolean}, {IntegerType, FieldType::Integer}, {LongType, FieldType::Long},
            {CurrencyType, FieldType::Currency}, {SingleType, FieldType::Single}, {DateType, FieldType::Date},
        };
        for (const auto &[declared, type] : types) {
            if (upper == QLatin1String(declared))
                field.type = type;
        }
        field.size = byteSize(field.type);
    }
    field.autoIncrement = autoIncrement && field.type == FieldType::Long;
    if (hasDefault) {
        const QVariant stored = literalValue(defaultSql);
        if (stored.isValid())
            field.defaultValue = defaultText(field.type, stored);
    }
    return field;
}
