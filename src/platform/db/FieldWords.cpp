#include "platform/db/FieldWords.h"

#include "platform/db/FieldDef.h"
#include "platform/db/FieldKinds.h"

#include <QRegularExpression>
#include <QStringList>

QString FieldWords::name(const FieldDef &field)
{
    if (!field.caption.isEmpty())
        return field.caption;
    // "IDNumber" is "ID number", "AltPhone1" "alt phone 1", "All_Initials"
    // "all initials".
    static const QRegularExpression parts(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+"));
    QStringList words;
    QRegularExpressionMatchIterator found = parts.globalMatch(field.name);
    while (found.hasNext()) {
        const QString part = found.next().captured(0);
        words << (part.size() > 1 && part == part.toUpper() ? part : part.toLower());
    }
    return words.isEmpty() ? field.name : words.join(u' ');
}

QString FieldWords::tooLong(const FieldDef &field)
{
    return QStringLiteral("The %1 takes at most %2 characters%3.")
        .arg(name(field))
        .arg(field.size)
        .arg(field.allowZeroLength ? QString() : QStringLiteral(" and cannot be empty"));
}

QString FieldWords::empty(const FieldDef &field)
{
    return QStringLiteral("The %1 cannot be left empty.").arg(name(field));
}

QString FieldWords::outOfRange(const FieldDef &field)
{
    const auto [least, most] = field.wholeRange();
    return QStringLiteral("The %1 takes a whole number from %2 to %3.").arg(name(field)).arg(least).arg(most);
}

QString FieldWords::of(ConstraintFault::Rule rule, const QList<FieldDef> &fields, const QString &engineMessage)
{
    using Rule = ConstraintFault::Rule;
    // The engine names neither the table nor the record.
    if (rule == Rule::ForeignKey)
        return QStringLiteral("The record cannot be added, changed or deleted: a related record is required, "
                              "or other records are related to it.");
    if (fields.isEmpty()) {
        return rule == Rule::Unique ? QStringLiteral("There is already one like it: each must be different.") : engineMessage;
    }
    switch (rule) {
    case Rule::TextLength:
        return tooLong(fields.first());
    case Rule::WholeRange:
        return outOfRange(fields.first());
    case Rule::NotNull:
        return empty(fields.first());
    case Rule::Kind:
        return QStringLiteral("The %1 takes %2.").arg(name(fields.first()), FieldKinds::takes(fields.first()));
    case Rule::Unique: {
        QStringList names;
        for (const FieldDef &field : fields)
            names << name(field);
        return QStringLiteral("There is already one with this %1: each must be different.").arg(names.join(QStringLiteral(" and ")));
    }
    default:
        return engineMessage;
    }
}
