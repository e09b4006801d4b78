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

} // namespace SqlText
