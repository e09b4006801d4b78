#pragma once

#include <QDate>
#include <QString>

// One date, taken from the forms found in imported and former-version files
// and written in the two forms the program writes.
class dates
{
public:
    void setDDate(const QDate &date);
    // Month, day and year in six characters ("123199"); a longer text gives
    // its last two characters as the year. 1 January 1900 when it is no date.
    void setCDate(const QString &text);
    // A number yymmdd (991231, 51231 for 2005); 1 January 1980 when it is not
    // above 0 or no date.
    void setSDate(float yymmdd);
    // A free date text (month, day, year); a text that is no date changes
    // nothing.
    void setStringDate(const QString &text);
    QDate getDate() const;
    // "mm-dd-yyyy"
    QString formatDate() const;
    // "mmddyy", the birth date inside swimmer ID numbers.
    QString getCBirth() const;
    // The club's age rule: a number of days read as a date counted from
    // 30 December 1899, and its year's last two digits (negative for a
    // negative count). Not the calendar age.
    static int yearsIn(qint64 days);

private:
    static QDate fromNumber(float yymmdd);

    QDate m_date{1899, 12, 30};
};
