/*
 * Drives the AllRelays window over three stored relays. Two are girls' 11-12 free relays, A in
 * 2:10.00 at Winter and B in 2:30.00 at Spring; the third is a boys' 9-10 medley at Winter. Tests
 * pick lines in lsRelayAges, lsMeets and lsDist, type into txTime, txRelayAges and txRlaName,
 * click AddRelay, ChangeMeetName or Closit, and edit relayGrid cells. Each test then checks the
 * grid, the Relays table and the messages and questions that ScriptedUi records in place of
 * dialogs. In the grid, column 2 is the time, 3 the course and 4 the meet name.
 */
#include "relays/windows/AllRelays.h"
#include "foundation/AgeRangeText.h"

#include "relays/Relays.h"
#include "relays/RelayResultTables.h"
#include "support/ClubLayouts.h"
#include "support/ScriptedUi.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/OpenCell.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

class AllRelaysWindow : public ClubDbTest
{
protected:
    // ui is declared before window, so the scripted UI is installed before the window is built.
    AllRelaysWindow() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        ClubDbTest::SetUp();
        makeRelayResultTables(db);
        relays.setDB(db);
        relays.AddRelay("A", 11, 12, false, "F", 1, 6, 200, 210, 1);
        relays.AddRelay("B", 11, 12, false, "F", 1, 6, 200, 230, 2);
        relays.AddRelay("A", 9, 10, false, "M", 1, 7, 200, 250, 1);
        // setDB comes after the relays are added, so the window's lists are filled from them.
        window.setDB(&db);
    }

    QAbstractItemModel &grid() { return *control<QTableView>(window, "relayGrid")->model(); }
    QString cell(int row, int column) { return grid().index(row, column).data().toString(); }
    // Collects one grid column's texts from the top row down, in display order.
    QStringList column(int c)
    {
        QStringList texts;
        for (int row = 0; row < grid().rowCount(); ++row)
            texts << cell(row, c);
        return texts;
    }

    ScriptedUi &ui;
    Relays relays;
    AllRelays window;
};

TEST_F(AllRelaysWindow, ShowsTheChosenGroupsRelaysAndStoresEditedTimesAsSwimTimes)
{
    auto *ages = control<QListWidget>(window, "lsRelayAges");
    ASSERT_EQ(ages->count(), 2);
    // Spring is listed first, its name followed by its date.
    EXPECT_EQ(control<QListWidget>(window, "lsMeets")->item(0)->text(), "Spring4/1/2024");
    // Until an age group is chosen, the grid shows no relays.
    EXPECT_EQ(grid().rowCount(), 0);

    clickLine(ages, 1);
    EXPECT_EQ(control<QLineEdit>(window, "txRelayAges")->text(), ages->item(1)->text());
    EXPECT_EQ(column(2), QStringList({"2:10.00", "2:30.00"}));
    EXPECT_EQ(cell(1, 4), "Spring");
    // There are no boys' 11-12 relays, so the grid empties; opF brings the girls' relays back.
    control<QRadioButton>(window, "opM")->click();
    settle();
    EXPECT_EQ(grid().rowCount(), 0);
    control<QRadioButton>(window, "opF")->click();

    // B's new 1:05.32 makes it the faster relay, so the rows swap. It is stored as 65.32 seconds
    // plus a minute, giving 105.32.
    grid().setData(grid().index(1, 2), "1:05.32");
    QCoreApplication::processEvents();
    EXPECT_EQ(column(2), QStringList({"1:05.32", "2:10.00"}));
    EXPECT_FLOAT_EQ(db.scalar("SELECT SwimTime FROM Relays WHERE relayName = 'B'").toFloat(), 105.32f);
}

// The course cell takes Yds, Lcm or Scm; any other text, "Lake" too, is
// refused naming it, and the relay keeps its course.
TEST_F(AllRelaysWindow, TheCourseCellTakesACourseAndNamesAnyOtherText)
{
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    window.show();
    const QVariant before = db.scalar("SELECT CourseKey FROM Relays WHERE relayName = 'B'");
    // Neither "Y" nor "Short" is taken as a short form. Each refusal names the text typed and
    // leaves B's course key as it was.
    for (const char *typed : {"Lake", "Y", "Short"}) {
        ui.clear();
        grid().setData(grid().index(1, 3), typed);
        settle();
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("\"%1\" is not a course. The course is Yds, Lcm or Scm.").arg(typed)});
        EXPECT_EQ(db.scalar("SELECT CourseKey FROM Relays WHERE relayName = 'B'"), before);
    }
    ui.clear();
    // Lower case is accepted: "scm" stores course key 3.
    grid().setData(grid().index(1, 3), "scm");
    settle();
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(db.scalar("SELECT CourseKey FROM Relays WHERE relayName = 'B'").toInt(), 3);
}

TEST_F(AllRelaysWindow, AddsARelayOnlyWithAMeetADistanceAndATimeAndMovesOneToAnotherMeet)
{
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    auto *add = control<QPushButton>(window, "AddRelay");
    // On this first Add no meet is chosen yet. On the second, the meet is chosen but "NT" is no
    // time, so each Add leaves one message and stores nothing.
    typeInto(*control<QLineEdit>(window, "txTime"), "2:01.50");
    add->click();
    control<QListWidget>(window, "lsMeets")->setCurrentRow(1);
    typeInto(*control<QLineEdit>(window, "txTime"), "NT");
    add->click();
    settle();
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 3);
    // A good time and meet, but no distance chosen.
    typeInto(*control<QLineEdit>(window, "txTime"), "2:01.50");
    add->click();
    settle();
    EXPECT_EQ(ui.messages().last(), "Choose the relay's distance first. The relay was not added.");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 3);

    typeInto(*control<QLineEdit>(window, "txTime"), "2:01.50");
    typeInto(*control<QLineEdit>(window, "txRlaName"), " c");
    control<QListWidget>(window, "lsDist")->setCurrentRow(2);
    add->click();
    settle();
    // The new relay is listed last, after the two relays already shown.
    EXPECT_EQ(column(2), QStringList({"2:10.00", "2:30.00", "2:01.50"}));
    EXPECT_EQ(db.scalar("SELECT relayName || distance || Meetkey FROM Relays WHERE relayKey = 4").toString(), "C4001");

    // The second row (Spring) moves to Winter and keeps its place.
    control<QTableView>(window, "relayGrid")->setCurrentIndex(grid().index(1, 0));
    control<QListWidget>(window, "lsMeets")->setCurrentRow(1);
    control<QPushButton>(window, "ChangeMeetName")->click();
    settle();
    EXPECT_EQ(column(4), QStringList({"Winter", "Winter", "Winter"}));
    EXPECT_EQ(column(2)[1], "2:30.00");
}

// A relay added with a group of the list chosen is stored in that group,
// whatever blanks or words its line has; typed text that names no ages is
// refused and stores nothing.
TEST_F(AllRelaysWindow, ARelayIsStoredInTheChosenAgeGroupOrRefused)
{
    // These add age groups of their own, 0-99 and 8-8, and setDB runs again so the list shows
    // their lines.
    relays.AddRelay("A", 0, 99, true, "F", 1, 6, 200, 200, 1);
    relays.AddRelay("A", 8, 8, false, "F", 1, 6, 200, 220, 1);
    window.setDB(&db);
    auto *ages = control<QListWidget>(window, "lsRelayAges");
    control<QListWidget>(window, "lsMeets")->setCurrentRow(0);
    control<QListWidget>(window, "lsDist")->setCurrentRow(1);
    // Each line is found by part of its text, which must match only one line; choosing it fills
    // the age box from the list.
    for (const QString line : {"Senior", "8 yr old"}) {
        const QList<QListWidgetItem *> found = ages->findItems(line, Qt::MatchContains);
        ASSERT_EQ(found.size(), 1) << line.toStdString();
        clickLine(ages, ages->row(found.first()));
        // Each relay's time typed for it: Add stores a time typed once.
        typeInto(*control<QLineEdit>(window, "txTime"), "2:05.00");
        const int before = grid().rowCount();
        control<QPushButton>(window, "AddRelay")->click();
        settle();
        EXPECT_EQ(grid().rowCount(), before + 1) << line.toStdString();
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    // Each group now holds its first relay plus the one added here.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays WHERE minage = 0 AND maxage = 99").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays WHERE minage = 8 AND maxage = 8").toInt(), 2);

    // The time is typed once for the whole loop, since refused adds leave it in place.
    typeInto(*control<QLineEdit>(window, "txTime"), "2:05.00");
    for (const QString typed : {"abc", "x-y", "", "-5-10", "12abc-14", "9-70000", "abc-14", "14-12"}) {
        typeInto(*control<QLineEdit>(window, "txRelayAges"), typed);
        control<QPushButton>(window, "AddRelay")->click();
        settle();
        // Every refusal uses AgeRangeText's wording for the text typed, followed by the same hint.
        EXPECT_EQ(ui.messages().last(),
                  AgeRangeText::refusal(typed) + " Or choose an age group from the list. The relay was not added.");
    }
    typeInto(*control<QLineEdit>(window, "txRelayAges"), "13-14");
    control<QPushButton>(window, "AddRelay")->click();
    settle();
    // With 13-14 typed, the waiting time is stored: 3 relays at the start, 4 from the groups and
    // this one make 8. The empty text never became a 0-0 group.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 8);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays WHERE minage = 0 AND maxage = 0").toInt(), 0);
    EXPECT_GT(db.scalar("SELECT count(*) FROM Relays WHERE minage = 13 AND maxage = 14").toInt(), 0);
}

TEST_F(AllRelaysWindow, AnEditedTimeIsRefusedAsAddRefusesIt)
{
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    window.setObjectName("AllRelays");
    window.show();
    keepScreenshot(window);
    // A text that is no swim time, a code or no time: the cell reader's words.
    for (const char *typed : {"1:05:32", "DQ", "dq", "Scr", "S", "NT", "0", ""}) {
        const QString said = QStringLiteral("\"%1\" is not a relay's time: type a swim time as 1:05.32 or 32.10.").arg(typed);
        ui.clear();
        grid().setData(grid().index(0, 2), typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.messages(), QStringList{said}) << typed;
        // After a refused cell edit, both times are shown as before.
        EXPECT_EQ(column(2), QStringList({"2:10.00", "2:30.00"})) << typed;

        // "Add" refuses the same text.
        ui.clear();
        control<QListWidget>(window, "lsMeets")->setCurrentRow(0);
        typeInto(*control<QLineEdit>(window, "txTime"), typed);
        control<QPushButton>(window, "AddRelay")->click();
        settle();
        EXPECT_EQ(ui.messages(), QStringList{said}) << typed;
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 3);
    // The girls' times still add up to 210 + 230.
    EXPECT_FLOAT_EQ(db.scalar("SELECT sum(SwimTime) FROM Relays WHERE Sex = 'F'").toFloat(), 440.f);
}

TEST_F(AllRelaysWindow, TheRelayGridAndListsGrowWithTheWindow)
{
    window.setObjectName("AllRelays");
    // Only relayGrid and lsMeets are named as controls that must grow with the window.
    EXPECT_EQ(growthFaults(window, {"relayGrid", "lsMeets"}), QStringList());
}

TEST_F(AllRelaysWindow, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(window), QStringList());
}

// A relay time typed and not added is asked about by every way out, default
// No; once the relay is added, Close closes without a question.
TEST_F(AllRelaysWindow, ARelayTimeTypedAndNotAddedIsAskedAboutOnTheWayOut)
{
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    control<QListWidget>(window, "lsMeets")->setCurrentRow(0);
    control<QListWidget>(window, "lsDist")->setCurrentRow(1);
    typeInto(*control<QLineEdit>(window, "txTime"), "2:01.50");
    settle();
    // The question's lines are split by a carriage return, and Closit is passed in as one of the
    // window's ways out.
    EXPECT_EQ(ownWayOutFaults(window, ui,
                              "The relay time typed in Show all relays has not been added.\r"
                              "Close the window without adding it?",
                              {"Closit"}),
              QStringList());
    control<QPushButton>(window, "AddRelay")->click();
    settle();
    // The Add stores the relay, so nothing typed is left unsaved; Close then closes with no
    // question.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 4);
    control<QPushButton>(window, "Closit")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

// Enter in the age box adds nothing (no button is the default); a relay
// added for an age group not listed yet shows at once, its group listed and
// chosen.
TEST_F(AllRelaysWindow, EnterInABoxAddsNothingAndARelayAddedShowsAtOnce)
{
    window.show();
    control<QListWidget>(window, "lsMeets")->setCurrentRow(0);
    control<QListWidget>(window, "lsDist")->setCurrentRow(1);
    auto *ages = control<QLineEdit>(window, "txRelayAges");
    QTest::keyClicks(control<QLineEdit>(window, "txTime"), "2:01.50");
    QTest::keyClicks(ages, "13-14");
    // Return in the age box must not add, because no button is the default; the count stays at 3
    // and the window stays open.
    QTest::keyClick(ages, Qt::Key_Return);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 3);
    EXPECT_TRUE(window.isVisible());

    control<QPushButton>(window, "AddRelay")->click();
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 4);
    auto *list = control<QListWidget>(window, "lsRelayAges");
    // 13-14 was not listed before, so the list grows to three lines. The new line is chosen, and
    // the grid shows only its relay.
    ASSERT_EQ(list->count(), 3);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), ages->text());
    EXPECT_EQ(column(2), QStringList({"2:01.50"}));
    // What was typed is stored: nothing is asked on the way out.
    EXPECT_EQ(window.unsavedWork(), "");
}

// One relay typed is stored once: Add clicked again stores nothing until
// the time is typed whole again, which is the next relay.
TEST_F(AllRelaysWindow, AddClickedTwiceStoresOneRelayUntilTheTimeIsTypedAgain)
{
    window.show();
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    clickLine(control<QListWidget>(window, "lsMeets"), 0);
    clickLine(control<QListWidget>(window, "lsDist"), 1);
    auto *time = control<QLineEdit>(window, "txTime");
    auto *add = control<QPushButton>(window, "AddRelay");
    typeInto(*time, "2:01.50");
    // The second click finds the same time already stored and adds nothing.
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 4);
    // Typing the time whole again counts as a new relay, so it is stored.
    typeInto(*time, "2:01.50");
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 5);
    // A digit corrected is another relay time: Add is on and stores it.
    QTest::keyClick(time, Qt::Key_End);
    QTest::keyClick(time, Qt::Key_Backspace);
    QTest::keyClick(time, Qt::Key_Backspace);
    QTest::keyClicks(time, "75");
    settle();
    EXPECT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 6);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(ui.messages(), QStringList());
}

// A relay time the divide limit would read as typed without its point is
// refused naming it, by Add and by the grid's cell alike.
TEST_F(AllRelaysWindow, ATimeThatWouldShowAsAnotherIsRefusedNamingIt)
{
    window.show();
    clickLine(control<QListWidget>(window, "lsRelayAges"), 1);
    clickLine(control<QListWidget>(window, "lsMeets"), 0);
    auto *grid = control<QTableView>(window, "relayGrid");
    // Both times are refused, by Add and by the cell. The cell editor reopens still holding the
    // text typed, and Escape leaves it.
    for (const QString typed : {"59:59.999", "45:00.00"}) {
        SCOPED_TRACE(typed.toStdString());
        ui.clear();
        typeInto(*control<QLineEdit>(window, "txTime"), typed);
        QTest::mouseClick(control<QPushButton>(window, "AddRelay"), Qt::LeftButton);
        settle();
        typeIntoCell(*grid, 0, 2, typed);
        QLineEdit *reopened = openCellBox(*grid);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->text(), typed);
        QTest::keyClick(reopened, Qt::Key_Escape);
        settle();
        // One message comes from Add and one from the cell, and each names the text typed.
        ASSERT_EQ(ui.messages().size(), 2);
        for (const QString &said : ui.messages())
            EXPECT_TRUE(said.startsWith("\"" + typed + "\" cannot be kept as typed")) << said.toStdString();
        EXPECT_EQ(column(2), QStringList({"2:10.00", "2:30.00"}));
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Relays").toInt(), 3);
}
