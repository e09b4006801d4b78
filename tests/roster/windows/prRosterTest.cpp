/*
 * Tests the dialog that prints squad rosters and weekly attendance sheets. It is opened on a fixed
 * Wednesday, 16 December 2026, so every date the tests expect is known in advance. The fixture
 * adds the Smith family with Anna in squad 1 and Ben in squad 2. The dialog is then given the
 * recording printer, the family table and the database, and the recorded texts, lines and pages
 * are checked after each print. The squad list has three rows, Gold and Silver first; the third
 * has no swimmers.
 */
#include "roster/PrintoutFixture.h"
#include "support/windows/Controls.h"

#include "roster/Parents.h"
#include "roster/windows/prRoster.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Opened on Wednesday 16 December 2026.
class prRosterTest : public PrintoutFixture
{
protected:
    // The opening day is passed to the dialog's constructor, so nothing depends on today's date.
    prRosterTest() : dialog(nullptr, QDate(2026, 12, 16))
    {
        const qint32 smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        // No sex is given for Anna; she prints as "F".
        addSwimmer(smith, {.nickname = "Anna", .lname = "Smith", .squad = 1});
        addSwimmer(smith, {.nickname = "Ben", .lname = "Smith", .squad = 2, .sex = "M"});
        families.setDB(db);
        families.openTable();
        dialog.setprinters(*pages);
        dialog.setParents(families);
        dialog.setDB(db);
    }

    // Finds a control of the dialog by its object name; the default type is a button.
    template <typename T = QAbstractButton> T *control(const char *name) { return ::control<T>(dialog, name); }
    void click(const char *name) { control(name)->click(); }
    QListWidget *list(const char *name) { return control<QListWidget>(name); }
    QString shownDate() { return control<QLineEdit>("txDate")->text(); }
    // Adds rows to the selection without clearing the rows already selected.
    void selectSquads(std::initializer_list<int> rows)
    {
        for (int row : rows)
            list("lsSquads")->item(row)->setSelected(true);
    }

    Parents families;
    prRoster dialog;
};

TEST_F(prRosterTest, OpensOnTodayWithTheWeekFromSunday)
{
    EXPECT_EQ(dialog.windowTitle(), "Print roster and attendance sheets");
    QStringList days;
    for (int i = 0; i < list("lsDays")->count(); ++i)
        days << list("lsDays")->item(i)->text();
    EXPECT_EQ(days, QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(shownDate(), "12/16/2026");
    EXPECT_EQ(list("lsSquads")->item(0)->text(), "Gold");
    EXPECT_EQ(list("lsSquads")->count(), 3);
    // The date frame is only shown for attendance sheets.
    EXPECT_TRUE(control<QGroupBox>("frDates")->isHidden());
    // Printing the selection stays off until a squad is selected.
    EXPECT_FALSE(control("PrintSel")->isEnabled());
    EXPECT_TRUE(control("opRoster")->isChecked());
    EXPECT_EQ(control("skipLine")->text(), "Line betw families");

    click("opAttendance");
    EXPECT_FALSE(control<QGroupBox>("frDates")->isHidden());
    click("opRoster");
    EXPECT_TRUE(control<QGroupBox>("frDates")->isHidden());
    selectSquads({1});
    EXPECT_TRUE(control("PrintSel")->isEnabled());
}

TEST_F(prRosterTest, DayPickAndWeekButtonsMoveTheStartingDate)
{
    click("btNext");
    EXPECT_EQ(shownDate(), "12/20/2026"); // no day picked: next Sunday
    click("Prev");
    // Each Prev goes back a week: 20 → 13 → 6 December.
    click("Prev");
    EXPECT_EQ(shownDate(), "12/6/2026");
    click("btNext");
    // Picking Monday moves within the shown week, from Sunday the 13th to the 14th.
    list("lsDays")->setCurrentRow(1);
    EXPECT_EQ(shownDate(), "12/14/2026");
    // With a day picked, Next goes to that weekday a week later, the 21st.
    click("btNext");
    EXPECT_EQ(shownDate(), "12/21/2026");
    EXPECT_EQ(dialog.startingDate(), QDate(2026, 12, 21));
}

// A starting date typed is the day the sheets start on, as the box shows
// it; a text that is no such day is said in words naming it, and nothing
// is printed.
TEST_F(prRosterTest, AStartingDateTypedIsTheOnePrintedAndOneOfNoDayIsRefused)
{
    click("opAttendance");
    selectSquads({0});
    const QString hint = " Type the first day of the attendance sheets as mm/dd/yyyy, or pick it with the days and the week buttons.";
    const std::pair<const char *, QString> refused[] = {
        {"1/32/2027", "\"1/32/2027\" is not a date." + hint},
        {"next week", "\"next week\" is not a date." + hint},
        {"", "\"\" is not a date." + hint},
        {"1/1/2100", "\"1/1/2100\" is not a starting date: a starting date is a day from 01-01-1900 to 12-31-2099." + hint},
    };
    for (const auto &[typed, said] : refused) {
        ui.clear();
        typeInto(*control<QLineEdit>("txDate"), typed);
        // The box keeps the refused text as typed.
        EXPECT_EQ(control<QLineEdit>("txDate")->text(), typed);
        click("PrintSel");
        EXPECT_EQ(ui.messages(), QStringList{said});
        EXPECT_TRUE(texts().isEmpty()) << typed;
        // A refusal leaves the starting date at the opening day.
        EXPECT_EQ(dialog.startingDate(), QDate(2026, 12, 16));
    }
    ui.clear();
    // Blanks around the date are let through.
    typeInto(*control<QLineEdit>("txDate"), " 1/4/2027 ");
    click("PrintSel");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_TRUE(texts().contains("Week of Monday, January 4, 2027"));
    EXPECT_EQ(dialog.startingDate(), QDate(2027, 1, 4));
    // A roster takes no date: what the box holds is not read.
    typeInto(*control<QLineEdit>("txDate"), "soon");
    click("opRoster");
    ui.clear();
    click("PrintSel");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(prRosterTest, PrintPrintsTheSelectedSquadsInListOrderAsOneJob)
{
    click("opAttendance");
    // Rows selected in reverse order still print in list order, Gold before Silver.
    selectSquads({1, 0});
    click("PrintSel");
    EXPECT_EQ(texts().filter("Attendance Sheet"), QStringList({"Gold - Attendance Sheet", "Silver - Attendance Sheet"}));
    // Each squad's sheet starts its own page, so Silver's is page 2.
    EXPECT_EQ(printed("Silver - Attendance Sheet").page, 2);
    EXPECT_TRUE(texts().contains("Week of Wednesday, December 16, 2026"));
    // One EndDoc: all the squads went into one print job.
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);

    // Rosters, and a second job from the same opening.
    click("opRoster");
    click("PrintSel");
    // Roster headings end with the squad name; the second job adds a second EndDoc.
    EXPECT_EQ(texts().filter("Dolphins - "), QStringList({"Dolphins - Gold", "Dolphins - Silver"}));
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 2);
}

TEST_F(prRosterTest, SquadsAreFoundByTheirOwnKeys)
{
    // Deleting Gold leaves Silver, key 2, in the first row.
    db.execute("DELETE FROM Squads WHERE SquadKey = 1");
    // A new dialog, opened after the delete, so its list no longer has Gold.
    prRoster again(nullptr, QDate(2026, 12, 16));
    again.setprinters(*pages);
    again.setParents(families);
    again.setDB(db);
    QListWidget *squads = ::control<QListWidget>(again, "lsSquads");
    ASSERT_EQ(squads->item(0)->text(), "Silver");
    squads->item(0)->setSelected(true);
    ::control<QAbstractButton>(again, "PrintSel")->click();
    settle();
    // Row 0 printed Silver, so rows are matched to the squads' own keys, not to row numbers.
    EXPECT_EQ(texts().filter("Dolphins - "), QStringList({"Dolphins - Silver"}));
}

TEST_F(prRosterTest, PrintEntireIgnoresTheSquadChoiceAndTakesTheLineOption)
{
    // The third squad selected here is ignored by Print entire.
    selectSquads({2});
    click("opAttendance");
    click("skipLine");
    click("PrintEntire");
    // The first four lines are skipped; the empty last line is the one skipLine adds after the
    // family.
    EXPECT_EQ(lines().mid(4), QStringList({"Smith, John & |||", "Anna |Gold - F|", "Ben |Silver - M", ""}));
}

TEST_F(prRosterTest, PrintWithNoSquadSelectedEndsAnEmptyJob)
{
    // With nothing selected, nothing is printed.
    click("PrintSel");
    EXPECT_TRUE(texts().isEmpty());
}

} // namespace

namespace {

// A squad whose swimmers are all inactive, or that has none, prints no
// roster: the volunteer is told, not left at a printer that gives nothing.
TEST_F(prRosterTest, ARosterOfSquadsWithoutActiveSwimmersSaysThereIsNothingToPrint)
{
    // The third squad has no swimmers.
    selectSquads({2});
    click("PrintSel");
    settle();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(ui.messages(), QStringList({"No chosen squad has an active swimmer: there is no roster to print."}));

    // With a squad that prints, nothing is said.
    selectSquads({0});
    click("PrintSel");
    settle();
    EXPECT_TRUE(texts().contains("Dolphins - Gold"));
    // The one message is still the earlier one: nothing new was said.
    EXPECT_EQ(ui.messages().size(), 1);
}

} // namespace
