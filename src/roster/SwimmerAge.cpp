#include "roster/SwimmerAge.h"

bool SwimmerAge::isKnown(const QDate &birthday) { return birthday.isValid() && birthday != QDate(1900, 1, 1); }

std::optional<int> SwimmerAge::on(const QDate &birthday, const QDate &date)
{
    if (!isKnown(birthday))
        return std::nullopt;
    int age = date.year() - birthday.year();
    if (date.month() * 100 + date.day() < birthday.month() * 100 + birthday.day())
        --age;
    return age;
}
