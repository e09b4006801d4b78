#pragma once

#include <QDate>
#include <QStringList>

// With [Team] useClassYear on, a swimmer's Birthday holds a code date for the
// class year instead of a birth date: 1 to 4 January 1900 for Freshman,
// Sophomore, Junior and Senior.
class ClassYear
{
public:
    // "Freshman", "Sophomore", "Junior", "Senior", in the order of their codes.
    static QStringList names();
    // The code date of a class year by its position in names().
    static QDate codeDate(int position);
    // The position of a code date; any other date (or none) is Freshman, 0.
    static int positionOf(const QDate &birthday);
};
