#include "platform/TypedLine.h"

#include <QStringList>

QString TypedLine::controlName(QChar c)
{
    if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator)
        return QStringLiteral("line break");
    if (c == u'\t')
        return QStringLiteral("tab");
    if (c.category() == QChar::Other_Control)
        return QStringLiteral("control character");
    return {};
}

QString TypedLine::shown(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        const QString kind = controlName(c);
        shown += kind.isEmpty() ? QString(c) : u'[' + kind + u']';
    }
    return shown;
}

QString TypedLine::refusal(const QString &what, const QString &typed)
{
    QStringList kinds;
    int count = 0;
    for (const QChar c : typed) {
        const QString kind = controlName(c);
        if (kind.isEmpty())
            continue;
        ++count;
        if (!kinds.contains(QStringLiteral("a ") + kind))
            kinds << QStringLiteral("a ") + kind;
    }
    if (kinds.isEmpty())
        return {};
    return QStringLiteral("%1 \"%2\" holds %3: it is written on one line of the club's files. Remove %4 and save "
                          "again.")
        .arg(what, shown(typed), kinds.join(QStringLiteral(" and ")), count == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}
