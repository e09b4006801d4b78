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
    sayChanged(given, text, where, what, said);
    return text;
}

bool HeldName::changed(const QString &given, const QString &held)
{
    return held != given.trimmed();
}

void HeldName::sayChanged(const QString &given, const QString &held, const QString &where, const QString &what,
                          QStringList &said)
{
    if (changed(given, held))
        said << QStringLiteral("%1: %2 \"%3\" was stored as \"%4\": a name is one line, without tabs.")
                    .arg(where, what, TypedLine::shown(given.trimmed()), held);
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
