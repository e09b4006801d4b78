/*
 * Checks DateText's reading and writing of dates, and the dates class. DateText::read takes free
 * forms with the month first. readDigits and format work from masks of m, d and y letters.
 * shortDate and longDate print US English under any default locale. The dates tests show what
 * setCDate, setSDate and setStringDate store when they are given a text or number they cannot
 * read.
 */
#include "foundation/DateText.h"
#include "foundation/dates.h"

#include <gtest/gtest.h>

TEST(DateText, ReadsMonthFirstWithTheTwoDigitYearWindow)
{
    // An empty QDate marks no date. value_or(QDate()) turns an empty read into the same value.
    struct Case { const char *text; QDate expected; };
    // Two-digit years split as these cases show: 99 is 1999, 29 is 2029, 30 is 1930 and 5 is 2005.
    // A month of 13, February 30, a missing year and year 0000 give no date.
    const Case cases[] = {
        {"12-31-99", {1999, 12, 31}},
        {"12/31/29", {2029, 12, 31}},
        {"1.2.30", {1930, 1, 2}},
        {" 12- 31- 5", {2005, 12, 31}},
        {"07-04-2005", {2005, 7, 4}},
        {"2005-07-04", {2005, 7, 4}},
        {"July 4, 2005", {2005, 7, 4}},
        {"Monday, July 4, 2005", {2005, 7, 4}},
        {"4 Jul 05", {2005, 7, 4}},
        {"7/4/2005 10:30:00 AM", {2005, 7, 4}},
        {"13-01-99", {}},
        {"02-30-2004", {}},
        {"12-31", {}},
        {"ab-cd-ef", {}},
        {"", {}},
        {"0000-01-01", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateText::read(c.text).value_or(QDate()), c.expected) << c.text;
}

TEST(DateText, FixedDigitForms)
{
    const QDate july4(2005, 7, 4);
    struct Case { const char *mask; const char *text; };
    const Case cases[] = {
        {"mm-dd-yyyy", "07-04-2005"},
        {"mmddyyyy", "07042005"},
        {"mmddyy", "070405"},
        {"yymmdd", "050704"},
        {"mm/dd/yyyy", "07/04/2005"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DateText::format(july4, c.mask), QString(c.text)) << c.mask;
        // readDigits is only tried for masks without separators. Masks with "-" or "/" are checked
        // through format alone.
        if (!QString(c.mask).contains('-') && !QString(c.mask).contains('/')) {
            EXPECT_EQ(DateText::readDigits(c.text, c.mask).value_or(QDate()), july4) << c.mask;
        }
    }
    EXPECT_EQ(DateText::readDigits("991231", "yymmdd").value_or(QDate()), QDate(1999, 12, 31));
    // A blank among the digits, a month of 13 and a text shorter than its mask all give no date.
    EXPECT_FALSE(DateText::readDigits("0704 005", "mmddyyyy"));
    EXPECT_FALSE(DateText::readDigits("13042005", "mmddyyyy"));
    EXPECT_FALSE(DateText::readDigits("070405", "mmddyyyy"));
}

// Months and days with one digit and with two, alone and padded, years of
// fewer than four digits, and the named forms, whatever the machine's own
// language.
TEST(DateText, MonthAndDayForms)
{
    // The default locale is saved here and restored at the end, so the German default set for this
    // test does not carry into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case { QDate date; const char *mask; const char *text; };
    const Case cases[] = {
        {QDate(2005, 7, 4), "m/d/yyyy", "7/4/2005"},
        {QDate(1999, 12, 31), "m/d/yy", "12/31/99"},
        {QDate(1999, 12, 31), "mm-dd-yyyy", "12-31-1999"},
        {QDate(987, 3, 9), "mm-dd-yyyy", "03-09-0987"},
        {QDate(2005, 7, 4), "mmm d, yyyy", "Jul 4, 2005"},
        {QDate(2005, 7, 4), "dddd, mmmm dd", "Monday, July 04"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateText::format(c.date, c.mask), QString(c.text)) << c.mask;
    QLocale::setDefault(before);
}

TEST(DateText, PrintedDatesAreUsEnglishOnEveryMachine)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateText::shortDate(QDate(2005, 7, 4)), "7/4/2005");
    EXPECT_EQ(DateText::longDate(QDate(2005, 7, 4)), "Monday, July 4, 2005");
    // Short dates, printed by the thousand, come the quick way: the same text.
    for (QDate date(998, 12, 31); date.year() < 10001; date = date.addDays(date.year() < 1001 || date.year() > 9998 ? 1 : 4999))
        ASSERT_EQ(DateText::shortDate(date), DateText::format(date, "m/d/yyyy")) << date.toString(Qt::ISODate).toStdString();
    // An invalid QDate prints the same through both calls.
    EXPECT_EQ(DateText::shortDate(QDate()), DateText::format(QDate(), "m/d/yyyy"));
    QLocale::setDefault(before);
}

TEST(dates, SixCharacterTexts)
{
    struct Case { const char *text; QDate expected; };
    // A text that cannot be read as mmddyy, such as one too short or with month 13, gives
    // 1900-01-01.
    const Case cases[] = {
        {"123199", {1999, 12, 31}},
        {"12319", {1900, 1, 1}},
        {"133199", {1900, 1, 1}},
        {"070405", {2005, 7, 4}},
        {"0704xx05", {2005, 7, 4}}, // only the last two characters give the year
        {"", {1900, 1, 1}},
    };
    for (const Case &c : cases) {
        dates d;
        d.setCDate(c.text);
        EXPECT_EQ(d.getDate(), c.expected) << c.text;
    }
}

TEST(dates, YymmddNumbers)
{
    struct Case { float number; QDate expected; };
    // The number is read as yymmdd: 51231 is 05-12-31, or 2005-12-31, and 1231 is 2000-12-31.
    // Zero, negative and out-of-range values, and impossible days, give 1980-01-01.
    const Case cases[] = {
        {991231, {1999, 12, 31}},
        {51231, {2005, 12, 31}},
        {1231, {2000, 12, 31}},
        {0, {1980, 1, 1}},
        {-991231, {1980, 1, 1}},
        {991340, {1980, 1, 1}},
        {990230, {1980, 1, 1}},
        {1e20f, {1980, 1, 1}},
    };
    for (const Case &c : cases) {
        dates d;
        d.setSDate(c.number);
        EXPECT_EQ(d.getDate(), c.expected) << c.number;
    }
}

TEST(dates, TextsAndForms)
{
    dates d;
    // A new dates object prints as 12-30-1899.
    EXPECT_EQ(d.formatDate(), "12-30-1899");
    d.setStringDate("July 4, 2005");
    EXPECT_EQ(d.formatDate(), "07-04-2005");
    // getCBirth gives the date as mmddyy.
    EXPECT_EQ(d.getCBirth(), "070405");
    d.setStringDate("not a date");
    // A text that is no date leaves the stored day as it was.
    EXPECT_EQ(d.getDate(), QDate(2005, 7, 4));
    d.setDDate(QDate(1999, 12, 31));
    EXPECT_EQ(d.formatDate(), "12-31-1999");
}
