#pragma once

#include <QDate>

#include <optional>

// A swimmer's age from the Birthday stored. A swimmer without a real birthday
// (none, or the 1-1-1900 an import stores when its file gave none) has no
// age: callers name such a swimmer and leave them out of whatever an age
// decides, never counting them as 126.
class SwimmerAge
{
public:
    // False for no date and for the 1-1-1900 placeholder.
    static bool isKnown(const QDate &birthday);
    // The birthday written in the mask (as DateText::format writes it), or
    // nothing without a real birthday: the placeholder is never shown as a date.
    static QString shown(const QDate &birthday, const QString &mask);
    // Whole years at the date; nothing without a real birthday.
    static std::optional<int> on(const QDate &birthday, const QDate &date);
    // The club's count: the days from the birthday to the date read as a
    // date from 30 December 1899, its year's last two digits (the new age
    // comes a day or two after the birthday; a date before the birthday
    // gives 99 and down). Nothing without a real birthday or date.
    static std::optional<int> byDays(const QDate &birthday, const QDate &date);
};
