#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The date texts every part of the program shares. Look here before writing
// another date parser or formatter.
class DateText
{
public:
    // A year written with one or two digits placed in the two-digit-year
    // window 1930-2029 (99 is 1999, 5 is 2005); other years unchanged.
    static int windowYear(int year, int digits);

    // A date read the way the Windows version read a free date text: numbers
    // in the order month, day, year (separated by "-", "/", "." or blanks;
    // "2005-07-04" with the year first is read too), or with an English month
    // name ("July 4, 2005", "4 Jul 2005"); a weekday name and a time of day
    // are passed over. A month above 12 is never swapped with the day.
    // Nothing when the text is not a date.
    static std::optional<QDate> read(const QString &text);

    // A date of fixed-place digits by a mask of "mm", "dd", "yy" and "yyyy":
    // "mmddyyyy" (SDIF), "mmddyy" (ID numbers), "yymmdd" (the sibling meet
    // program). Nothing when a field is not digits or the date is invalid.
    static std::optional<QDate> readDigits(const QString &text, const QString &mask);

    // A date through a date mask: "mm-dd-yyyy", "mmddyyyy", "mmddyy",
    // "yymmdd", "mm/dd/yyyy", "yy" ... ("m", "mm", "mmm", "mmmm", "d", "dd",
    // "ddd", "dddd", "yy", "yyyy"; anything else is copied). Names are
    // English whatever the machine's language.
    static QString format(const QDate &date, const QString &mask);
    // The printed "Short Date" and "Long Date": US English forms
    // (7/4/2005; Monday, July 4, 2005), the same on every machine.
    static QString shortDate(const QDate &date);
    static QString longDate(const QDate &date);
};
