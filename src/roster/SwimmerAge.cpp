#include "roster/SwimmerAge.h"

#include "foundation/DateText.h"
#include "foundation/dates.h"

bool SwimmerAge::isKnown(const QDate &birthday) { return birthday.isValid() && birthday != QDate(1900, 1, 1); }

QString SwimmerAge::shown(const QDate &birthday, const QString &mask)
{
    return isKnown(birthday) ? DateText::format(birthday, mask) : QString();
}

std::optional<int> SwimmerAge::on(const QDate &birthday, const QDate &date)
{
    if (!isKnown(birthday))
        return std::nullopt;
    int age = date.year() - birthday.year();
    if (date.month() * 100 + date.day() < birthday.month() * 100 + birthday.day())
        --age;
    return age;
}

std::optional<int> SwimmerAge::byDays(const QDate &birthday, const QDate &date)
{
    if (!isKnown(birthday) || !date.isValid())
        return std::nullopt;
    return dates::yearsIn(birthday.daysTo(date));
}
