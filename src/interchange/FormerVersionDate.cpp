#include "interchange/FormerVersionDate.h"

#include "foundation/dates.h"

#include <algorithm>
#include <cmath>

std::optional<QDate> FormerVersionDate::read(double yymmdd)
{
    if (yymmdd == 0)
        return noDate();
    // Compared as a double first: a huge number has no int to round to.
    if (!(yymmdd > 0) || yymmdd >= 991231.5)
        return std::nullopt;
    const qint64 n = std::llround(yymmdd);
    dates parsed;
    parsed.setSDate(float(n));
    const QDate date = parsed.getDate();
    // The date parser gives 1 January 1980 for what is no day; a day read
    // must be the number's own.
    if (date.year() % 100 != n / 10000 || date.month() != n / 100 % 100 || date.day() != n % 100)
        return std::nullopt;
    return date;
}

std::optional<QDate> FormerVersionDate::read(const QString &text)
{
    const QString number = text.trimmed();
    if (number.isEmpty())
        return noDate();
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return read(value);
}

std::optional<QDate> FormerVersionDate::readMmddyy(const QString &digits)
{
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const QString yymmdd = digits.mid(4, 2) + digits.left(4);
    // 000000 is no birth date given; it is no day either.
    if (yymmdd.toInt() == 0)
        return std::nullopt;
    return read(yymmdd);
}

QString FormerVersionDate::noDateText(const QString &where, const QString &what, const QString &shown, const QString &form)
{
    return QStringLiteral("%1: %2\"%3\" is no date written as %4")
        .arg(where, what.isEmpty() ? QString() : what + u' ', shown, form);
}
