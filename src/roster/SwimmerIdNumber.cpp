#include "roster/SwimmerIdNumber.h"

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
    const QString born = DateText::format(birthDate, QStringLiteral("mmddyy"));
    if (method == u"USS 1997")
        return lsc + u'8' + lastName.left(1) + firstName.left(1) + initial + born;
    if (method == u"USS 1998")
        return born + filled(firstName, 3) + initial + filled(lastName, 4);
    return {};
}
