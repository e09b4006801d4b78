#include "interchange/HeldName.h"

#include "platform/TypedLine.h"

QString HeldName::held(const QString &given)
{
    QString text;
    text.reserve(given.size());
    for (const QChar c : given) {
        if (TypedLine::controlName(c).isEmpty())
            text += c;
        else if (!text.endsWith(u' '))
            text += u' ';
    }
    return text.trimmed();
}

QString HeldName::held(const QString &given, const QString &where, const QString &what, QStringList &said)
{
    const QString text = held(given);
    if (text != given.trimmed())
        said << QStringLiteral("%1: %2 \"%3\" was stored as \"%4\": a name is one line, without tabs.")
                    .arg(where, what, TypedLine::shown(given.trimmed()), text);
    return text;
}

QString HeldName::emptyText(const QString &where, const QString &what, const QString &outcome)
{
    return QStringLiteral("%1: %2 is empty: %3").arg(where, what, outcome);
}

QString HeldName::noMeetNameText()
{
    return QStringLiteral("No meet name was given, and no meet is stored without one: nothing was imported. Type the "
                          "meet's name.");
}
