#include "platform/db/ConstraintWords.h"

#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace {

// Column names the club's tables shorten, in full.
QString spelledOut(const QString &word)
{
    static const QList<std::pair<QString, QString>> Shortened{
        {QStringLiteral("Lname"), QStringLiteral("last name")}, {QStringLiteral("Frname"), QStringLiteral("first name")},
        {QStringLiteral("Desc"), QStringLiteral("description")}, {QStringLiteral("Vernum"), QStringLiteral("version number")},
        {QStringLiteral("Zip"), QStringLiteral("ZIP code")}, {QStringLiteral("Email"), QStringLiteral("e-mail address")},
    };
    for (const auto &[shortened, full] : Shortened) {
        if (word.compare(shortened, Qt::CaseInsensitive) == 0)
            return full;
    }
    return {};
}

// The columns a constraint message names after its colon
// ("Meets.MeetName, Meets.MeetDate"), each without its table.
QStringList namedColumns(const QString &message)
{
    QStringList columns;
    const QString list = message.section(u':', 1, -1).trimmed();
    for (const QString &named : list.split(u',', Qt::SkipEmptyParts))
        columns << named.trimmed().section(u'.', -1);
    return columns;
}

QString fieldsOf(const QStringList &columns)
{
    QStringList words;
    for (const QString &column : columns)
        words << ConstraintWords::field(column);
    return words.join(QStringLiteral(" and "));
}

// The checks the layer declares on its columns (FieldDef), as the engine
// quotes them back.
QString checkWords(const QString &message)
{
    static const QRegularExpression length(QStringLiteral(R"re(length\("?([^"()]+)"?\)\s*<=\s*(\d+)(.*<>\s*'')?)re"));
    static const QRegularExpression range(QStringLiteral(R"re("?([^"\s]+)"?\s+BETWEEN\s+(-?\d+)\s+AND\s+(-?\d+))re"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quoted(QStringLiteral(R"re("([^"]+)")re"));
    const QString check = message.section(u':', 1, -1).trimmed();
    if (const QRegularExpressionMatch m = length.match(check); m.hasMatch()) {
        const QString words = ConstraintWords::tooLong(m.captured(1), m.captured(2).toInt());
        return m.captured(3).isEmpty() ? words : words.chopped(1) + QStringLiteral(" and cannot be empty.");
    }
    if (const QRegularExpressionMatch m = range.match(check); m.hasMatch())
        return QStringLiteral("The %1 takes a whole number from %2 to %3.")
            .arg(ConstraintWords::field(m.captured(1)), m.captured(2), m.captured(3));
    if (const QRegularExpressionMatch m = quoted.match(check); m.hasMatch())
        return QStringLiteral("The %1 does not take that value.").arg(ConstraintWords::field(m.captured(1)));
    // A number's range check is named by its column alone ("CHECK constraint
    // failed: Course").
    static const QRegularExpression bare(QStringLiteral("^\\w+$"));
    if (bare.match(check).hasMatch())
        return QStringLiteral("The %1 is beyond what its field holds.").arg(ConstraintWords::field(check));
    return QStringLiteral("A value typed is not one its field takes.");
}

} // namespace

QString ConstraintWords::of(int extendedCode, const QString &engineMessage)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_CHECK:
        return checkWords(engineMessage);
    case SQLITE_CONSTRAINT_NOTNULL:
        return empty(namedColumns(engineMessage).value(0));
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
        const QStringList columns = namedColumns(engineMessage);
        if (columns.isEmpty() || columns.first().startsWith(QStringLiteral("index ")))
            return QStringLiteral("There is already one like it: each must be different.");
        return QStringLiteral("There is already one with this %1: each must be different.").arg(fieldsOf(columns));
    }
    default:
        return engineMessage;
    }
}

QString ConstraintWords::tooLong(const QString &column, int size)
{
    return QStringLiteral("The %1 takes at most %2 characters.").arg(field(column)).arg(size);
}

QString ConstraintWords::empty(const QString &column)
{
    return QStringLiteral("The %1 cannot be left empty.").arg(field(column));
}

QString ConstraintWords::field(const QString &column)
{
    // "IDNumber" is "ID number", "AltPhone1" "alt phone 1", "All_Initials"
    // "all initials".
    static const QRegularExpression parts(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+"));
    QStringList words;
    QRegularExpressionMatchIterator found = parts.globalMatch(column);
    while (found.hasNext()) {
        const QString part = found.next().captured(0);
        const QString full = spelledOut(part);
        if (!full.isEmpty())
            words << full;
        else
            words << (part.size() > 1 && part == part.toUpper() ? part : part.toLower());
    }
    return words.isEmpty() ? column : words.join(u' ');
}
