#include "roster/SwimmerIdNumber.h"

#include "roster/SwimmerAge.h"

#include "foundation/AsciiFold.h"
#include "foundation/DateText.h"

namespace {

QString filled(const QString &text, int width)
{
    return text.left(width).leftJustified(width, u'*');
}

} // namespace

QString SwimmerIdNumber::build(const QString &method, const QString &lsc, const QDate &birthDate,
                               const QString &firstName, const QString &initial, const QString &lastName)
{
    if (!isBirthday(birthDate))
        return {};
    const QString born = DateText::format(birthDate, QStringLiteral("mmddyy"));
    const QString first = idLetters(firstName);
    const QString middle = idLetters(initial);
    const QString last = idLetters(lastName);
    if (method == u"USS 1997")
        return idLetters(lsc) + u'8' + last.left(1) + first.left(1) + middle + born;
    if (method == u"USS 1998")
        return born + filled(first, 3) + middle + filled(last, 4);
    return {};
}

QString SwimmerIdNumber::idLetters(const QString &name)
{
    QString letters;
    for (const QChar c : AsciiFold::of(name).toUpper()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'*')
            letters += c;
    }
    return letters;
}

bool SwimmerIdNumber::isBirthday(const QDate &date) { return SwimmerAge::isKnown(date); }
