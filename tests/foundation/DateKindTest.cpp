#include "foundation/DateKind.h"

#include <gtest/gtest.h>

namespace {

QString shown(const QDate &date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

// Each kind takes its own days typed in any form and refuses, naming the
// text, a text that is no date and a day beside either end.
TEST(DateKind, EachKindTakesItsDaysAndNamesWhatItRefuses)
{
    const QDate today = QDate::currentDate();
    struct Case
    {
        const DateKind &kind;
        QString typed;
        QString refusal; // empty: taken
    };
    const Case cases[] = {
        {DateKind::Birthday, "03-15-2010", ""},
        {DateKind::Birthday, "1-2-1900", ""},
        {DateKind::Birthday, shown(today), ""},
        // The stored none of a swimmer without a birthday, as a new swimmer shows it.
        {DateKind::Birthday, "1-1-1900", ""},
        {DateKind::Birthday, "12-31-1899",
         "\"12-31-1899\" is not a birthday: a birthday is a day from 01-02-1900 to today."},
        {DateKind::Birthday, shown(today.addDays(1)),
         "\"" + shown(today.addDays(1)) + "\" is not a birthday: a birthday is a day from 01-02-1900 to today."},
        {DateKind::Birthday, "1-1-0001", "\"1-1-0001\" is not a birthday: a birthday is a day from 01-02-1900 to today."},
        {DateKind::Birthday, "02-30-2008", "\"02-30-2008\" is not a date."},
        {DateKind::Birthday, " abc ", "\"abc\" is not a date."},
        {DateKind::Registered, "1-1-1900", ""},
        {DateKind::Registered, "12-31-9999",
         "\"12-31-9999\" is not a registration date: a registration date is a day from 01-01-1900 to today."},
        {DateKind::Joined, "1-1-1899", "\"1-1-1899\" is not a date joined: a date joined is a day from 01-01-1900 to today."},
        {DateKind::MeetDate, "12-31-2099", ""},
        {DateKind::MeetDate, "1-1-0001", "\"1-1-0001\" is not a meet date: a meet date is a day from 01-01-1900 to 12-31-2099."},
        {DateKind::MeetDate, "1-1-9999", "\"1-1-9999\" is not a meet date: a meet date is a day from 01-01-1900 to 12-31-2099."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.what().toStdString() + " \"" + c.typed.toStdString() + "\"");
        EXPECT_EQ(c.kind.refusal(c.typed), c.refusal);
        EXPECT_EQ(c.kind.read(c.typed).has_value(), c.refusal.isEmpty());
    }
    EXPECT_EQ(DateKind::Birthday.read("1-1-1900"), QDate(1900, 1, 1));
    EXPECT_FALSE(DateKind::Birthday.holds(QDate(1900, 1, 1)));
}

// A file's date: blanks or zeros are none given, 1-1-1900 the stored none of
// a birthday; a day outside the kind and a text that is no date are none,
// with the refusal naming the file's text.
TEST(DateKind, AFilesDateIsTheDayNoneOrARefusal)
{
    struct Case
    {
        QString digits;
        std::optional<QDate> day;
        QString refusal;
    };
    const Case cases[] = {
        {"03152010", QDate(2010, 3, 15), ""},
        {"        ", std::nullopt, ""},
        {"00000000", std::nullopt, ""},
        {"01011900", std::nullopt, ""},
        {"01012099", std::nullopt, "\"01012099\" is not a birthday: a birthday is a day from 01-02-1900 to today"},
        {"12311899", std::nullopt, "\"12311899\" is not a birthday: a birthday is a day from 01-02-1900 to today"},
        {"13452005", std::nullopt, "\"13452005\" is not a date"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digits.toStdString());
        const DateKind::Taken taken = DateKind::Birthday.takeDigits(c.digits, QStringLiteral("mmddyyyy"));
        EXPECT_EQ(taken.day, c.day);
        EXPECT_EQ(taken.refusal, c.refusal);
    }
}

} // namespace
