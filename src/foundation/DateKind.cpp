#include "foundation/DateKind.h"

#include "foundation/DateText.h"
#include "platform/db/Today.h"

#include <algorithm>

const DateKind DateKind::Birthday("birthday", 1900, 1, 2, 0);
const DateKind DateKind::Registered("registration date", 1900, 1, 1, 0);
const DateKind DateKind::Joined("date joined", 1900, 1, 1, 0);
const DateKind DateKind::MeetDate("meet date", 1900, 1, 1, 2099);
const DateKind DateKind::SwimsSince("date", 1900, 1, 1, 2099);
const DateKind DateKind::AttendanceStart("starting date", 1900, 1, 1, 2099);

QDate DateKind::last() const
{
    return m_lastYear == 0 ? Today::date() : QDate(m_lastYear, 12, 31);
}

bool DateKind::holds(const QDate &date) const
{
    return date.isValid() && date >= first() && date <= last();
}

bool DateKind::isNoBirthday(const QDate &date) const
{
    return this == &Birthday && date == QDate(1900, 1, 1);
}

QString DateKind::refused(const QString &text, bool isDate) const
{
    if (!isDate)
        return QStringLiteral("\"%1\" is not a date").arg(text.trimmed());
    const QString lastDay =
        m_lastYear == 0 ? QStringLiteral("today") : DateText::format(last(), QStringLiteral("mm-dd-yyyy"));
    return QStringLiteral("\"%1\" is not a %2: a %2 is a day from %3 to %4")
        .arg(text.trimmed(), what(), DateText::format(first(), QStringLiteral("mm-dd-yyyy")), lastDay);
}

std::optional<QDate> DateKind::read(const QString &text) const
{
    const std::optional<QDate> day = DateText::read(text);
    if (!day || !(holds(*day) || isNoBirthday(*day)))
        return std::nullopt;
    return day;
}

QString DateKind::refusal(const QString &text) const
{
    return read(text) ? QString() : refused(text, DateText::read(text).has_value()) + u'.';
}

DateKind::Taken DateKind::take(const QString &text, const std::optional<QDate> &read) const
{
    if (read && holds(*read))
        return {read, {}};
    if (read && isNoBirthday(*read))
        return {};
    return {std::nullopt, refused(text, read.has_value())};
}

DateKind::Taken DateKind::takeDigits(const QString &text, const QString &mask) const
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'0'; }))
        return {};
    return take(text, DateText::readDigits(text, mask));
}
