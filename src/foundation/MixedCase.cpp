#include "foundation/MixedCase.h"

namespace {

bool allCapitals(const QString &text) { return text == text.toUpper(); }

QString leadCapital(const QString &text)
{
    QString result = text.toLower();
    if (!result.isEmpty())
        result[0] = result.at(0).toUpper();
    return result;
}

} // namespace

QString MixedCase::LeadCap(const QString &text)
{
    if (allCapitals(text) && text.size() > 1)
        return leadCapital(text);
    return text;
}

QString MixedCase::LastName(const QString &text)
{
    if (!allCapitals(text))
        return text;
    QString name = leadCapital(text);
    if (name.size() >= 2 && name.startsWith("Mc"))
        capital(name, 3);
    if (name.size() >= 3 && name.startsWith("Mac"))
        capital(name, 4);
    for (QChar mark : {QChar('-'), QChar('\''), QChar(' ')}) {
        const qsizetype at = name.indexOf(mark);
        if (at >= 0)
            capital(name, at + 2);
    }
    return name;
}

void MixedCase::capital(QString &text, qsizetype position)
{
    if (position < text.size())
        text[position - 1] = text.at(position - 1).toUpper();
}
