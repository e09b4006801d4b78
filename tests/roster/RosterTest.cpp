/*
 * Tests the Roster printouts (the whole roster, a squad roster and the attendance sheet) by
 * printing to the fixture's recording printer and checking the joined lines, the x positions of
 * texts and the ruling lines. RosterTest points Roster at the fixture's page printer, at a Parents
 * object and at the fixture database; whole-roster tests open that Parents table before printing.
 * Birthday and age rules are also checked directly through Roster's static helpers. Printing tests
 * end the job with closePrinter, which gives the single end of document they count.
 */
#include "PrintoutFixture.h"
#include "support/PrintedLayout.h"

#include "foundation/DateText.h"
#include "platform/printer/Printer.h"
#include "roster/Parents.h"
#include "roster/Roster.h"

namespace {

class RosterTest : public PrintoutFixture
{
protected:
    // Roster prints through the fixture's page printer and reads families from this Parents
    // object, which shares the fixture database.
    RosterTest()
    {
        families.setDB(db);
        roster.setprinters(*pages);
        roster.setParents(families);
        roster.setDB(db);
    }

    // The Smiths: two active swimmers in Gold, one of another last name, and
    // an inactive one.
    void addSmiths()
    {
        // The Smiths have every address field, so their family line shows all four columns; Gold
        // is the swimmers' default squad.
        const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "John", .frname2 = "Mary", .lname2 = "Jones",
                                        .phone = "555-0101", .address = "12 Pool Rd", .town = "Springfield",
                                        .state = "CT", .zip = "06001"});
        addSwimmer(smith, {.nickname = "Anna", .lname = "Smith", .birthday = {2015, 3, 4}, .initial = "A"});
        addSwimmer(smith, {.nickname = "Ben", .lname = "Jones", .sex = "M", .birthday = {2013, 7, 9}, .initial = "B"});
        addSwimmer(smith, {.nickname = "Cara", .lname = "Smith", .active = false});
    }

    // The date each printout puts under its title, in month-day-year form.
    static QString today() { return DateText::format(QDate::currentDate(), "mm-dd-yyyy"); }

    Parents families;
    Roster roster;
};

TEST_F(RosterTest, EntireRosterPrintsActiveFamiliesWithTheirActiveSwimmers)
{
    addSmiths();
    const qint32 brown = addFamily({.lname1 = "Brown", .frname1 = "Tom", .lname2 = "Brown", .phone = "555-0202",
                                    .address = "3 Lane", .town = "Avon", .zip = "06010"});
    addSwimmer(brown, {.nickname = "Dan", .lname = "Brown", .squad = 2, .sex = "M"});
    addSwimmer(addFamily({.lname1 = "Green", .frname1 = "Al", .active = false}), {.nickname = "Eve", .lname = "Green"});
    addFamily({.lname1 = "Hall", .frname1 = "Ian", .phone = "1", .address = "2", .town = "3", .state = "NY"});
    // Without a town, no lone comma before the state.
    addFamily({.lname1 = "Ives", .frname1 = "Jo", .phone = "4", .address = "5", .state = "NY"});
    // print_roster walks this Parents table, so it is opened first and ends at its last row.
    families.openTable();

    roster.print_roster(true);
    roster.closePrinter();

    // Active families come in last-name order (Brown, Hall, Ives, Smith); inactive Green and Cara
    // are left out, and families without swimmers still print. A swimmer's last name shows only
    // when it differs from the family's: Ben Jones does, Anna and Dan do not. The zip shows on the
    // first swimmer's line only, and a blank line follows each family.
    EXPECT_EQ(lines(), QStringList({"Dolphins", "", today(), "",
                                    "Brown, Tom & |555-0202|3 Lane|Avon",
                                    "Dan |Silver - M|06010",
                                    "",
                                    "Hall, Ian & |1|2|3, NY",
                                    "",
                                    "Ives, Jo & |4|5|NY",
                                    "",
                                    "Smith, John & Mary Jones|555-0101|12 Pool Rd|Springfield, CT",
                                    "Anna A|03-04-2015|Gold - F|06001",
                                    "Ben Jones B|07-09-2013|Gold - M",
                                    ""}));
    // Tab columns of the page font from the half-inch margin.
    EXPECT_EQ(printed("555-0101").from.x(), column(33));
    EXPECT_EQ(printed("12 Pool Rd").from.x(), column(51));
    EXPECT_EQ(printed("Springfield, CT").from.x(), column(76));
    EXPECT_EQ(printed("Anna A").from.x(), column(3));
    // The swimmer's name starts three columns in and the birthday at column 18; Dan, with no
    // birthday, has no date column.
    EXPECT_EQ(printed("03-04-2015").from.x(), column(18));
    EXPECT_EQ(printed("Gold - F").from.x(), column(53));
    EXPECT_EQ(printed("06001").from.x(), column(76));
    // The whole family table was walked.
    EXPECT_TRUE(families.eof());
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(RosterTest, WithoutTheLineOptionFamiliesFollowEachOther)
{
    addSmiths();
    addFamily({.lname1 = "Young", .frname1 = "Ray", .phone = "1", .address = "2", .town = "3"});
    families.openTable();
    roster.print_roster(false);
    // Drops the title, date and their blank lines; what stays is the Smith line, Anna, Ben and
    // Young, with no blank line between families.
    const QStringList printedLines = lines().mid(4);
    EXPECT_EQ(printedLines.size(), 4);
    EXPECT_FALSE(printedLines.contains(""));
}

TEST_F(RosterTest, SquadRosterPrintsEachSwimmerUnderItsFamilyLine)
{
    addSmiths();
    const qint32 inactive = addFamily({.lname1 = "Adams", .frname1 = "Kim", .active = false});
    addSwimmer(inactive, {.nickname = "Lou", .lname = "Adams"});
    // A family without a second first name or a state keeps its name and town.
    addSwimmer(addFamily({.lname1 = "Cole", .frname1 = "Pat", .phone = "9", .address = "1 Main", .town = "Avon",
                          .zip = "06010"}),
               {.nickname = "Max", .lname = "Cole", .sex = "M"});
    addSwimmer(addFamily({.lname1 = "Zane", .frname1 = "Sue"}), {.nickname = "Other", .lname = "Zane", .squad = 2});

    // Only active Gold swimmers are listed, each under its own copy of the family line, so the
    // Smiths print twice; Lou's family is inactive and Other swims in Silver.
    roster.print_squad_roster(1);
    roster.closePrinter();

    // Unlike the whole roster, each swimmer line carries the family zip, Ben's too, and no blank
    // line separates families.
    EXPECT_EQ(lines(), QStringList({"Dolphins - Gold", "", today(), "",
                                    "Cole, Pat & |9|1 Main|Avon",
                                    "Max |Gold - M|06010",
                                    "Smith, John & Mary Jones|555-0101|12 Pool Rd|Springfield, CT",
                                    "Anna A|03-04-2015|Gold - F|06001",
                                    "Smith, John & Mary Jones|555-0101|12 Pool Rd|Springfield, CT",
                                    "Ben Jones B|07-09-2013|Gold - M|06001"}));
}

TEST_F(RosterTest, SquadRosterOfInactiveFamiliesOrNoSwimmersPrintsNoFamily)
{
    addSwimmer(addFamily({.lname1 = "Adams", .frname1 = "Kim", .active = false}), {.nickname = "Lou", .lname = "Adams"});
    // Gold has only Lou, whose family is inactive, so only the Gold title prints; Bronze has no
    // swimmers and prints neither a title nor a page break.
    roster.print_squad_roster(1);
    roster.print_squad_roster(3);
    roster.closePrinter();
    EXPECT_EQ(lines(), QStringList({"Dolphins - Gold", "", today(), ""}));
    EXPECT_TRUE(rec->primitives(PrintPrimitive::NewPage).isEmpty());
}

TEST_F(RosterTest, EachSquadOfAJobStartsAPageOfItsOwnWithItsTitle)
{
    addSmiths();
    addSwimmer(addFamily({.lname1 = "Zane", .frname1 = "Sue"}), {.nickname = "Other", .lname = "Zane", .squad = 2});
    // A page number and a waiting break set beforehand must give neither an extra page nor a
    // page-number text.
    pages->setPageNum(5);
    pages->newPage(); // a break left waiting by an earlier report
    roster.print_squad_roster(1);
    roster.print_attendance(2, QDate(2026, 3, 1));
    roster.closePrinter();

    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    EXPECT_EQ(texts.first().text, "Dolphins - Gold");
    // The single break is the one before Silver's sheet, which starts near the top of the second
    // recorded page.
    EXPECT_EQ(rec->primitives(PrintPrimitive::NewPage).size(), 1);
    const PrintPrimitive second = printed("Silver - Attendance Sheet");
    EXPECT_EQ(second.page, 2);
    EXPECT_LT(second.from.y(), 300);
    for (const PrintPrimitive &p : texts)
        EXPECT_FALSE(p.text.startsWith("Page")) << p.text.toStdString();
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(RosterTest, AttendanceSheetGridsTheWeekAndListsItsBirthdays)
{
    const int year = QDate::currentDate().year();
    QDate sunday(year, 3, 1);
    // Moves to the first Sunday on or after 1 March: if 1 March is a Wednesday (day 3), (7 - 3) %
    // 7 adds 4 days; a Sunday (day 7) adds none.
    sunday = sunday.addDays((7 - sunday.dayOfWeek()) % 7);
    ASSERT_EQ(sunday.dayOfWeek(), 7);
    const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
    // Tom turns 10 on the week's Saturday and Anna 9 on its Sunday; Zoe's birthday falls the day
    // after the week, and Ned swims in Silver.
    addSwimmer(family, {.nickname = "Tom", .lname = "Baker", .sex = "M", .birthday = sunday.addDays(6).addYears(-10)});
    addSwimmer(family, {.nickname = "Anna", .lname = "Smith", .birthday = sunday.addYears(-9)});
    addSwimmer(family, {.nickname = "Zoe", .lname = "Adams", .birthday = sunday.addDays(7).addYears(-9)});
    addSwimmer(family, {.nickname = "Ned", .lname = "Young", .squad = 2, .birthday = sunday.addYears(-8)});

    roster.print_attendance(1, sunday);
    roster.closePrinter();

    const QString longSunday = DateText::longDate(sunday);
    QStringList expected = {"Gold - Attendance Sheet", "", "Week of " + longSunday, ""};
    QStringList names;
    QStringList days;
    for (int d = 0; d < 7; ++d) {
        names << DateText::format(sunday.addDays(d), "ddd");
        days << DateText::shortDate(sunday.addDays(d));
    }
    expected << names.join("|") + "|" << QStringList(days).join("|") + "|";
    expected << "Adams, Zoe" << "" << "Smith, Anna" << "" << "" << "" << "Baker, Tom" << "";
    // Only birthdays inside the week are listed, in date order, with the age turned that day.
    expected << "" << "Anna Smith--- Birthday on " + longSunday + "   9 years old";
    expected << "" << "Tom Baker--- Birthday on " + DateText::longDate(sunday.addDays(6)) + "   10 years old";
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(names.first(), "Sun");

    // Seven day columns of equal width from column 28, a bar at each edge;
    // each day's texts centred between its bars.
    const double w = pages->textWidth("  " + DateText::shortDate(sunday) + "  ");
    const auto middle = [this](const QString &text) { return printed(text).from.x() + pages->textWidth(text) / 2.0; };
    EXPECT_NEAR(middle("Sun"), column(28) + (w + 5) / 2, 1);
    EXPECT_NEAR(middle(names[1]), column(28) + w + 5 + (w + 5) / 2, 1);
    EXPECT_NEAR(middle(DateText::shortDate(sunday)), column(28) + (w - 5) / 2, 1);
    const double rowY = printed("Adams, Zoe").from.y();
    int bars = 0;
    for (const PrintPrimitive &line : rec->primitives(PrintPrimitive::Line))
        bars += line.from.y() == rowY && line.from.x() == line.to.x();
    // Seven day columns need eight vertical bars on the first name row: one at each edge.
    EXPECT_EQ(bars, 8);
}

TEST_F(RosterTest, AttendanceBirthdaysFallInTheYearOfToday)
{
    const int year = QDate::currentDate().year();
    const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
    addSwimmer(family, {.nickname = "Jan", .lname = "First", .birthday = {2014, 1, 2}});
    addSwimmer(family, {.nickname = "Dec", .lname = "Last", .birthday = {2014, 12, 29}});
    addSwimmer(family, {.nickname = "Leap", .lname = "Day", .birthday = {2016, 2, 29}});
    addSwimmer(family, {.nickname = "NoDate", .lname = "Kid"});
    // The birthday an import stores when its file gave none is no birthday.
    addSwimmer(family, {.nickname = "Import", .lname = "Kid", .birthday = {1900, 1, 1}});

    // A week into January lists no January birthday: it is next year's.
    roster.print_attendance(1, QDate(year, 12, 28));
    // 29 February falls on the 28th in a year without it.
    roster.print_attendance(1, QDate(year, 2, 23));
    // This week holds 2 January; the Import swimmer's 1 January is not listed, and NoDate never
    // is.
    roster.print_attendance(1, QDate(year, 1, 1));
    roster.closePrinter();

    QStringList birthdays = texts().filter("Birthday on");
    EXPECT_EQ(birthdays, QStringList({"Dec Last--- Birthday on " + DateText::longDate({year, 12, 29}) + "  " +
                                          QString(" %1").arg(year - 2014) + " years old",
                                      "Leap Day--- Birthday on " + DateText::longDate(Roster::birthdayIn({2016, 2, 29}, year)) +
                                          "  " + QString(" %1").arg(year - 2016) + " years old",
                                      "Jan First--- Birthday on " + DateText::longDate({year, 1, 2}) + "  " +
                                          QString(" %1").arg(year - 2014) + " years old"}));
}

TEST_F(RosterTest, BirthdayAndAgeRules)
{
    // A 29 February birthday stays on that day in a leap year and moves to 28 February otherwise.
    EXPECT_EQ(Roster::birthdayIn({2016, 2, 29}, 2027), QDate(2027, 2, 28));
    EXPECT_EQ(Roster::birthdayIn({2016, 2, 29}, 2028), QDate(2028, 2, 29));
    EXPECT_EQ(Roster::birthdayIn({2015, 12, 31}, 2027), QDate(2027, 12, 31));
    struct Case { QDate born; int year; int age; };
    // The cases expect the birth-year difference taken modulo 100, a difference of zero giving
    // 100: 2026 - 1900 = 126 gives 26 and 2026 - 1925 = 101 gives 1.
    for (const Case &c : {Case{{2015, 6, 1}, 2026, 11}, Case{{2026, 6, 1}, 2026, 100}, Case{{1900, 1, 2}, 2026, 26},
                          Case{{1925, 1, 1}, 2026, 1}}) {
        SCOPED_TRACE(c.born.toString().toStdString());
        EXPECT_EQ(Roster::ageOnBirthday(c.born, c.year), c.age);
    }
}

TEST_F(RosterTest, AttendanceOfASquadWithoutSwimmersPrintsTheDayHeaderAlone)
{
    roster.print_attendance(3, QDate(2026, 3, 1));
    roster.closePrinter();
    const QStringList printedLines = lines();
    // A squad without swimmers prints only its two header rows, day names and short dates in
    // month/day/year form, with no title or week line.
    ASSERT_EQ(printedLines.size(), 2);
    EXPECT_TRUE(printedLines[0].startsWith("Sun|Mon|"));
    EXPECT_TRUE(printedLines[1].startsWith("3/1/2026|3/2/2026"));
}

} // namespace

namespace {

TEST_F(RosterTest, DayColumnsOfWideDatesStayOnThePaper)
{
    struct Case { QDate start; bool narrowed; };
    // The week from 13 December has two-digit months and days whose wanted columns run past the
    // paper, so they are narrowed; the week from 1 March fits as wanted.
    for (const Case c : {Case{{2026, 12, 13}, true}, Case{{2026, 3, 1}, false}}) {
        SCOPED_TRACE(c.start.toString().toStdString());
        // A fresh recorder and page printer for each case, the recorder made first so the page
        // printer prints to it, and Roster re-pointed at the new sheet.
        RecordingPrinter own;
        clsPrinters sheet;
        roster.setprinters(sheet);
        roster.print_attendance(3, c.start);
        roster.closePrinter();
        double right = 0;
        for (const PrintPrimitive &line : own->primitives(PrintPrimitive::Line))
            right = std::max(right, line.from.x() == line.to.x() ? line.from.x() : 0.0);
        const double wanted = sheet.textWidth("  " + DateText::shortDate(c.start) + "  ");
        EXPECT_LE(right, Printer::current().scaleWidth());
        // Narrowed exactly when the rightmost bar falls over one unit short of seven columns of
        // wanted width plus 5 from column 28.
        EXPECT_EQ(right < column(28) + 7 * (wanted + 5) - 1, c.narrowed);
        // The days' texts stay clear of their bars in narrowed columns too.
        EXPECT_EQ(PrintedLayout{.ruleGap = clsPrinters::CellGap}.faults(own.record()), QStringList());
    }
}

} // namespace
