#include "platform/db/SqlText.h"

namespace SqlText {

QString name(const QString &identifier)
{
    QString quoted = identifier;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString literal(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString qualifiedIndexName(const QString &table, const QString &index)
{
    return table + u'.' + index;
}

QString shownIndexName(const QString &table, const QString &storedName)
{
    const QString prefix = table + u'.';
    if (storedName.size() > prefix.size() && storedName.startsWith(prefix, Qt::CaseInsensitive))
        return storedName.mid(prefix.size());
    return storedName;
}

QString transactionControl(const QString &statement)
{
    qsizetype at = 0;
    const qsizetype size = statement.size();
    while (at < size) {
        if (statement.at(at).isSpace()) {
            ++at;
        } else if (statement.mid(at, 2) == QLatin1String("--")) {
            const qsizetype end = statement.indexOf(u'\n', at);
            at = end < 0 ? size : end + 1;
        } else if (statement.mid(at, 2) == QLatin1String("/*")) {
            const qsizetype end = statement.indexOf(QLatin1String("*/"), at + 2);
            at = end < 0 ? size : end + 2;
        } else {
            break;
        }
    }
    qsizetype end = at;
    while (end < size && (statement.at(end).isLetterOrNumber() || statement.at(end) == u'_'))
        ++end;
    const QString word = statement.mid(at, end - at).toUpper();
    static const QStringList words{QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("END"),
                                   QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
    return words.contains(word) ? word : QString();
}

} // namespace SqlText
