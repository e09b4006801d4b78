/*
 * Checks CellReader::read with one CellColumn for each CellKind. Each case gives a typed text and
 * the refusal expected, and an empty refusal means the text is taken. After the table, single
 * reads check the value stored in the Read field that matches the kind: time, number, courseKey,
 * date, text or amount. Each column carries the words its refusals use, and the Name and Text
 * columns also carry a character limit.
 */
#include "foundation/CellReader.h"

#include <gtest/gtest.h>

// Every grid cell typed is read by its column's kind: what the kind takes,
// with the value stored; what it does not, refused in words naming the text.
TEST(CellReader, EachKindTakesItsValuesAndNamesWhatItRefuses)
{
    // The second argument is the column's words as its refusals print them, as "cut" in "\"DQ\" is
    // not a cut".
    const CellColumn cut{CellKind::Time, "cut"};
    const CellColumn relay{CellKind::Result, "relay's time"};
    const CellColumn factor{CellKind::Factor, "conversion factor"};
    const CellColumn reciprocal{CellKind::Reciprocal, "reciprocal of a conversion factor"};
    // The third argument is the most characters taken. At 20, the 22-character name "Twenty-two
    // characters!" is refused.
    const CellColumn name{CellKind::Name, "squad name", 20};
    // With a limit of 5, "Lakes" is taken and "Lakeside" is refused.
    const CellColumn text{CellKind::Text, "location", 5};
    const CellColumn date{CellKind::Date, "meet's date"};
    const CellColumn course{CellKind::Course, "course"};
    const CellColumn fee{CellKind::Amount, "fee"};
    struct Case
    {
        // A reference, so each case points at one of the columns above. Those columns outlive the
        // table.
        const CellColumn &column;
        const char *typed;
        const char *refusal; // empty: taken
    };
    // A blank is taken for a cut and for a factor but refused for a reciprocal. "NT" is taken for
    // a cut but not for a relay's result, and the relay's refusal drops the NT hint. Factor 0
    // means none and is taken, while reciprocal 0 is refused. Factors run from 0.5 to 2, so 0.05
    // and 10 fall outside.
    const Case cases[] = {
        {cut, "1:05.32", ""},
        {cut, "NT", ""},
        {cut, "", ""},
        {cut, "DQ", "\"DQ\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none."},
        {cut, "SCR", "\"SCR\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none."},
        {cut, "1:05:32", "\"1:05:32\" is not a cut: type a swim time as 1:05.32 or 32.10, or NT for none."},
        {relay, "2:10.00", ""},
        {relay, "NT", "\"NT\" is not a relay's time: type a swim time as 1:05.32 or 32.10."},
        {factor, "1.11", ""},
        {factor, "0", ""},
        {factor, "", ""},
        {factor, "2", ""},
        {factor, "10", "\"10\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 for none."},
        {factor, "-5", "\"-5\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 for none."},
        {factor, "70000", "\"70000\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 for none."},
        {factor, "0.05", "\"0.05\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 for none."},
        {factor, "1.1x", "\"1.1x\" is not a conversion factor: type a number from 0.5 to 2, such as 1.110, or 0 for none."},
        {reciprocal, ".9", ""},
        {reciprocal, "0", "\"0\" is not a reciprocal of a conversion factor: type a number from 0.5 to 2, such as .900."},
        {reciprocal, "", "\"\" is not a reciprocal of a conversion factor: type a number from 0.5 to 2, such as .900."},
        {name, "Seniors", ""},
        {name, "  ", "Type a squad name: it cannot be empty."},
        {name, "Twenty-two characters!", "Squad name \"Twenty-two characters!\" is too long: a squad name has at most 20 characters."},
        {text, "", ""},
        {text, "Lakes", ""},
        {text, "Lakeside", "Location \"Lakeside\" is too long: a location has at most 5 characters."},
        // A pasted tab or line break would split the lines of the files a name goes into.
        {name, "Gold\tTeam", "Squad name \"Gold[tab]Team\" holds a tab: it is written on one line of the club's files. "
                             "Remove it and save again."},
        {text, "A\r\nB", "Location \"A[line break][line break]B\" holds a line break: it is written on one line of the "
                          "club's files. Remove them and save again."},
        {date, "02-28-2008", ""},
        {date, "02-30-2008", "\"02-30-2008\" is not a date. Type the meet's date as mm-dd-yyyy."},
        {date, "12abc", "\"12abc\" is not a date. Type the meet's date as mm-dd-yyyy."},
        {date, "01-01-0001", "\"01-01-0001\" is not a meet date: a meet date is a day from 01-01-1900 to 12-31-2099. "
                             "Type the meet's date as mm-dd-yyyy."},
        {date, "12-31-9999", "\"12-31-9999\" is not a meet date: a meet date is a day from 01-01-1900 to 12-31-2099. "
                             "Type the meet's date as mm-dd-yyyy."},
        {course, "Lcm", ""},
        {course, "scm", ""},
        {course, "Lake", "\"Lake\" is not a course. The course is Yds, Lcm or Scm."},
        {course, "L", "\"L\" is not a course. The course is Yds, Lcm or Scm."},
        {fee, "12.50", ""},
        {fee, "-1", "\"-1\" is below zero, and a price or fee is 0.00 or more: the amount stays as it was."},
    };
    // The expected refusal is wrapped in QString so an empty one matches an empty read refusal.
    // The column's words and the typed text name any failing case.
    for (const Case &c : cases) {
        const CellReader::Read read = CellReader::read(c.column, c.typed);
        EXPECT_EQ(read.refusal, QString(c.refusal)) << c.column.what.toStdString() << " \"" << c.typed << "\"";
    }
    // The time is stored with the colon dropped: 1:05.32 becomes 105.32, not 65.32 seconds.
    EXPECT_FLOAT_EQ(CellReader::read(cut, "1:05.32").time, 105.32f);
    // A blank cut stores a time of 0.
    EXPECT_FLOAT_EQ(CellReader::read(cut, "").time, 0);
    EXPECT_DOUBLE_EQ(CellReader::read(factor, "1.11").number, 1.11);
    // "scm" typed in lower case still gives course key 3.
    EXPECT_EQ(CellReader::read(course, "scm").courseKey, 3);
    EXPECT_EQ(CellReader::read(date, "02-28-2008").date, QDate(2008, 2, 28));
    // A name is stored without its surrounding blanks.
    EXPECT_EQ(CellReader::read(name, " Seniors ").text, "Seniors");
    // The amount is compared through toString(2), so it keeps two decimals.
    EXPECT_EQ(CellReader::read(fee, "12.50").amount.toString(2), "12.50");
}
