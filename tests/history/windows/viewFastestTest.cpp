/*
 * Tests the fastest-times window against the fixture's database: each test adds swimmers and
 * swims, points the window at the database with setDB, then types ages and a date and clicks Show,
 * reading the grid back as rows of fields joined by "|". The ScriptedUi's messages tell which
 * typed values were refused and how; an empty list means none was. TestFolders gives the program
 * folder where the age groups file is written before the window is made.
 */
#include "history/HistoryDb.h"

#include "history/windows/viewFastest.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/TableRows.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

class viewFastestTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        // Every swim in these tests goes into this one meet.
        meet = addMeet("Open", QDate(2024, 3, 9));
    }

    // Shows the 50 Free in yards for these ages on the date.
    QStringList show(viewFastest &window, const QString &minage, const QString &maxage, const QString &date = "06-15-2024")
    {
        // Each box's text is typed over, so a call sets all three boxes whatever an earlier call
        // left there.
        typeInto(*control<QLineEdit>(window, "minage"), minage);
        typeInto(*control<QLineEdit>(window, "maxage"), maxage);
        typeInto(*control<QLineEdit>(window, "ageDate"), date);
        control<QPushButton>(window, "Show")->click();
        return tableRows(*control<QTableWidget>(window, "grid"));
    }

    // Gives the program folder that AgeGrps.dat is written to.
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    qint32 meet = 0;
};

// Of the eleven swims only three rows show: Ina is inactive, Max is a boy, Dee's times are 20000
// and 10000, Zoe's 50 is 0, and Amy's 29.00 is long course. Amy's 33.00 gives way to her 31.50,
// while the two Bea Coles stay apart and ranked 30.25 before 32.00.
TEST_F(viewFastestTest, RanksOnlyRealTimesOfActiveSwimmersByKeyWithTheirAges)
{
    const qint32 amy = addKid("Amy", "Ash", "F", QDate(2014, 6, 15));
    const qint32 bea1 = addKid("Bea", "Cole", "F", QDate(2013, 1, 1));
    const qint32 bea2 = addKid("Bea", "Cole", "F", QDate(2013, 2, 1));
    const qint32 gone = addKid("Ina", "Gone", "F", QDate(2013, 1, 1), false);
    const qint32 max = addKid("Max", "Moe", "M", QDate(2013, 1, 1));
    const qint32 dq = addKid("Dee", "Que", "F", QDate(2013, 1, 1));
    const qint32 zero = addKid("Zoe", "Zero", "F", QDate(2013, 1, 1));
    addSwim(amy, meet, 1, 50, 33.0f);
    addSwim(amy, meet, 1, 50, 31.5f);
    addSwim(amy, meet, 1, 50, 29.0f, 2); // long course: not this list
    addSwim(bea1, meet, 1, 50, 30.25f);
    addSwim(bea2, meet, 1, 50, 32.0f);
    addSwim(gone, meet, 1, 50, 20.0f);
    addSwim(max, meet, 1, 50, 25.0f);
    addSwim(dq, meet, 1, 50, 20000);
    addSwim(dq, meet, 1, 50, 10000);
    addSwim(zero, meet, 1, 50, 0);
    addSwim(zero, meet, 1, 100, 110.0f);

    viewFastest window;
    window.setDB(db);
    EXPECT_TRUE(tableRows(*control<QTableWidget>(window, "grid")).isEmpty());
    // Amy turns 10 on the 15th, but the club's rule counts her 9 that day.
    EXPECT_EQ(show(window, "0", "100"),
              QStringList({"Bea|Cole|11|30.25", "Amy|Ash|9|31.50", "Bea|Cole|11|32.00"}));
    // A day later Amy counts 10, so the second row reads her new age.
    EXPECT_EQ(show(window, "0", "100", "06-16-2024").value(1), "Amy|Ash|10|31.50");
    // Nobody is 10 on the 15th: Amy counts 9 and both Beas 11.
    EXPECT_EQ(show(window, "10", "10"), QStringList());
    EXPECT_EQ(show(window, "11", "12"), QStringList({"Bea|Cole|11|30.25", "Bea|Cole|11|32.00"}));
    // A minimum above the maximum lists nobody, and is no refusal, as the empty messages at the
    // end show.
    EXPECT_EQ(show(window, "12", "11"), QStringList());
    // The second sex button leaves only Max, and Bea's 30.25 falls away.
    control<QRadioButton>(window, "opSex1")->click();
    settle();
    EXPECT_EQ(show(window, "0", "100"), QStringList({"Max|Moe|11|25.00"}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Swimmers an import added have no birthday: the list says who it left out
// and why, rather than stand empty.
TEST_F(viewFastestTest, SwimmersWithoutABirthdayAreNamedAsLeftOut)
{
    viewFastest window;
    window.setDB(db);
    // Reads the label afresh at each call, after each Show.
    const auto leftOut = [&window] { return control<QLabel>(window, "lbLeftOut")->text(); };
    const qint32 amy = addKid("Amy", "Ash", "F", QDate());
    addSwim(amy, meet, 1, 50, 31.5f);
    // Amy's time alone gives an empty grid, and the label names her and the reason.
    EXPECT_EQ(show(window, "0", "100"), QStringList());
    EXPECT_EQ(leftOut(), "Left out: Amy Ash, with a time here but no birthday to count an age from. Type the birthday "
                         "in the swimmer's details to list them.");
    // Beside the ones listed; a long list is named in part.
    addSwim(addKid("Bea", "Cole", "F", QDate(2013, 1, 1)), meet, 1, 50, 30.0f);
    // With Amy these make six left out; the label names five of them and ends " and 1 more".
    for (const char *first : {"Cy", "Di", "Ed", "Fay", "Gil"})
        addSwim(addKid(first, "Nodate", "F", QDate()), meet, 1, 50, 40.0f);
    EXPECT_EQ(show(window, "0", "100"), QStringList({"Bea|Cole|11|30.00"}));
    EXPECT_TRUE(leftOut().startsWith("Left out: ")) << leftOut().toStdString();
    EXPECT_TRUE(leftOut().contains(" and 1 more, with a time here but no birthday")) << leftOut().toStdString();
    // Nobody left out: nothing said.
    db.execute("UPDATE Kids SET Birthday = '2013-01-01'");
    // Once all seven have a birthday, all seven are listed and the label is emptied.
    EXPECT_EQ(show(window, "0", "100").size(), 7);
    EXPECT_EQ(leftOut(), "");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(viewFastestTest, TypedAgesAndDatesAreCheckedAndGroupsFillTheAgeBoxes)
{
    addSwim(addKid("Amy", "Ash", "F", QDate(2014, 6, 15)), meet, 1, 50, 31.5f);
    // Written before the window is made, which reads it for the group list.
    writeFile(folders.program() + "/AgeGrps.dat", "8,10\r\n11,12\r\n13,13\r\n");

    viewFastest window;
    window.setDB(db);
    QListWidget *groups = control<QListWidget>(window, "lsAGrps");
    ASSERT_EQ(groups->count(), 2);
    // Opening fills the age boxes from the first group, with a blank before each number.
    EXPECT_EQ(control<QLineEdit>(window, "minage")->text(), " 8");
    EXPECT_EQ(control<QLineEdit>(window, "maxage")->text(), " 10");
    typeInto(*control<QLineEdit>(window, "minage"), "3");
    // A group click writes over the "3" just typed.
    clickLine(groups, 1);
    EXPECT_EQ(control<QLineEdit>(window, "minage")->text(), " 11");
    EXPECT_EQ(control<QLineEdit>(window, "maxage")->text(), " 12");

    QListWidget *distances = control<QListWidget>(window, "lsDist");
    // Distances start chosen on 50; the list runs from 25 at index 0 to 1650 at index 9.
    EXPECT_EQ(distances->currentItem()->text(), "50");
    EXPECT_EQ(distances->item(0)->text(), "25");
    EXPECT_EQ(distances->item(9)->text(), "1650");

    EXPECT_EQ(show(window, "8", "10"), QStringList({"Amy|Ash|9|31.50"}));
    // Refused by the one reader of ages, naming the text: the grid stays.
    EXPECT_EQ(show(window, "eight", "10"), QStringList({"Amy|Ash|9|31.50"}));
    EXPECT_EQ(show(window, "8", "10abc"), QStringList({"Amy|Ash|9|31.50"}));
    // 130 is a whole number but above 120, so it is refused like letters.
    EXPECT_EQ(show(window, "8", "130"), QStringList({"Amy|Ash|9|31.50"}));
    // A date that is no date leaves no list reckoned on another date.
    EXPECT_EQ(show(window, "8", "10", "13-45-2024"), QStringList());
    EXPECT_EQ(ui.messages(),
              QStringList({"\"eight\" is not an age. Type a whole number of years from 0 to 120, as 12.",
                           "\"10abc\" is not an age. Type a whole number of years from 0 to 120, as 12.",
                           "\"130\" is not an age. Type a whole number of years from 0 to 120, as 12.",
                           "\"13-45-2024\" is not a date. Type the day ages are counted on as mm-dd-yyyy."}));
}

TEST_F(viewFastestTest, CaptionsShowWhole)
{
    // Born nine years before today, so she is listed on whatever day the test runs.
    addSwim(addKid("Amy", "Ash", "F", QDate::currentDate().addYears(-9)), meet, 1, 50, 31.5f);
    viewFastest window;
    window.setDB(db);
    window.show();
    control<QPushButton>(window, "Show")->click();
    keepScreenshot(window);
    // cutCaptions names each caption not shown whole, so an empty list is expected.
    EXPECT_EQ(cutCaptions(window), QStringList());
}
