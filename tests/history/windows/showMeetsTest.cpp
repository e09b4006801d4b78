#include "history/HistoryDb.h"

#include "history/windows/showMeets.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/TableRows.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

class showMeetsTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        // The meets and swims stand as a file of an earlier release holds
        // them, a meet name with blanks and times of 60 seconds and more
        // among them: the tables made now refuse those.
        writeAsEarlierRelease();
        ann = addKid("Ann", "Lee");
        other = addKid("Bob", "Ray", "M");
        spring = addMeet("  SPRING Open ", QDate(2024, 3, 9), 2);
        fall = addMeet("Fall Classic", QDate(2023, 10, 1));
        dqOnly = addMeet("Winter", QDate(2022, 12, 3));
        const qint32 hundred = addSwim(ann, spring, 1, 100, 65.32f, 2);
        addSwim(ann, spring, 1, 50, 31.5f, 2, hundred);
        addSwim(ann, spring, 2, 50, 10000, 2);
        addSwim(ann, fall, 3, 100, 88.1f);
        addSwim(ann, dqOnly, 1, 50, 20000);
        addSwim(other, addMeet("Bob only", QDate(2025, 1, 1)), 1, 50, 30.0f);
    }

    void open(qint32 kid)
    {
        window.setDB(db);
        window.setKidkey(kid);
        meets = control<QListWidget>(window, "meetList");
        grid = control<QTableWidget>(window, "meetTimes");
    }

    QStringList rows() const { return tableRows(*grid); }

    // Typed over what the box holds, key by key (an empty text erases it).
    void typeTime(const QString &text) { typeInto(*control<QLineEdit>(window, "txTime"), text); }

    ScriptedUi &ui = ScriptedUi::install();
    qint32 ann = 0, other = 0, spring = 0, fall = 0, dqOnly = 0;
    showMeets window;
    QListWidget *meets = nullptr;
    QTableWidget *grid = nullptr;
};

TEST_F(showMeetsTest, ListsTheSwimmersMeetsNewestFirstAndTheSwimsOfTheOneChosen)
{
    open(ann);
    EXPECT_EQ(window.windowTitle(), "Times by meet for -- Ann Lee");
    ASSERT_EQ(meets->count(), 3);
    EXPECT_EQ(meets->item(0)->text(), "spring open\t03-09-2024");
    EXPECT_EQ(meets->item(1)->text(), "fall classic\t10-01-2023");
    // A meet with only a DQ is listed, but shows no swim.
    EXPECT_EQ(meets->item(2)->text(), "winter\t12-03-2022");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(control<QLineEdit>(window, "txDist")->text(), "50");

    meets->setCurrentRow(0);
    EXPECT_TRUE(control<QRadioButton>(window, "Opcourse1")->isChecked());
    // Splits are marked; NT is not shown; the time is the stored number.
    EXPECT_EQ(rows(), QStringList({"50|Free|31.50|split", "100|Free|65.32|"}));
    meets->setCurrentRow(2);
    EXPECT_TRUE(rows().isEmpty());
    meets->setCurrentRow(1);
    EXPECT_TRUE(control<QRadioButton>(window, "Opcourse0")->isChecked());
    EXPECT_EQ(rows(), QStringList({"100|Breast|88.10|"}));
}

TEST_F(showMeetsTest, AddTimeStoresAValidTimeInTheMeetsCourseAndRefusesTheRest)
{
    open(ann);
    QPushButton *add = control<QPushButton>(window, "AddStroke");
    typeTime("1");
    EXPECT_FALSE(add->isEnabled()); // no meet chosen yet
    meets->setCurrentRow(0);
    control<QRadioButton>(window, "Opstroke1")->click();
    control<QListWidget>(window, "lsDist")->setCurrentRow(2);
    const qint64 before = count("SwimEvents");
    for (const char *refused : {"1:75", "0", ""}) {
        typeTime(refused);
        EXPECT_TRUE(add->isEnabled()) << refused;
        add->click();
        settle();
        EXPECT_EQ(count("SwimEvents"), before) << refused;
    }
    EXPECT_EQ(ui.messages().size(), 3);
    for (const auto &shown : ui.shown())
        EXPECT_EQ(shown.title, "Illegal time") << shown.text.toStdString();

    // A distance refused is no illegal time.
    typeInto(*control<QLineEdit>(window, "txDist"), "50ab");
    typeTime("1:05.32");
    add->click();
    settle();
    EXPECT_EQ(count("SwimEvents"), before);
    ASSERT_EQ(ui.shown().size(), 4);
    EXPECT_EQ(ui.shown().back().title, "Times by meet");
    typeInto(*control<QLineEdit>(window, "txDist"), "100");

    typeTime("1:05.32");
    add->click();
    settle();
    EXPECT_EQ(db.scalar("SELECT courseKey FROM SwimEvents WHERE meetKey = ? AND strokeKey = 2 AND Distance = 100",
                        {spring}),
              2);
    EXPECT_EQ(rows(), QStringList({"50|Free|31.50|split", "100|Free|65.32|", "100|Back|105.32|"}));
}

TEST_F(showMeetsTest, DeletingASwimTakesItsSplitsAndLeavesTheOthers)
{
    open(ann);
    meets->setCurrentRow(0);
    grid->setCurrentCell(1, 0);
    QAction *remove = grid->actions().value(0);
    ASSERT_NE(remove, nullptr);
    ui.answerNo();
    remove->trigger();
    settle();
    EXPECT_EQ(rows().size(), 2);
    ui.answerYes();
    remove->trigger();
    settle();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {ann}), 3); // NT, fall, DQ
    EXPECT_EQ(ui.questions().first(), "Delete the time 100 Free 65.32 and its splits?");
}

// The grid shows the stored number; the question reads the time as a time.
TEST_F(showMeetsTest, TheDeleteQuestionShowsTheTimeInMinutesAndSeconds)
{
    addSwim(ann, fall, 1, 100, 146.91f);
    open(ann);
    meets->setCurrentRow(1);
    ASSERT_EQ(rows(), QStringList({"100|Free|146.91|", "100|Breast|88.10|"}));
    grid->setCurrentCell(0, 0);
    ui.answerNo();
    grid->actions().value(0)->trigger();
    settle();
    EXPECT_EQ(ui.questions(), QStringList({"Delete the time 100 Free 1:46.91?"}));
    EXPECT_EQ(rows().size(), 2);
}

// What the toolkit calls in a window tells its failure, and the window goes
// on: the swim's splits were counted before any guard stood.
TEST_F(showMeetsTest, AFailingDeleteIsToldAndTheWindowGoesOn)
{
    open(ann);
    meets->setCurrentRow(0);
    grid->setCurrentCell(1, 0);
    QAction *remove = grid->actions().value(0);
    ASSERT_NE(remove, nullptr);
    db.execute("ALTER TABLE SwimEvents RENAME TO Gone");
    remove->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not delete the time: ")) << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.questions().isEmpty());
    db.execute("ALTER TABLE Gone RENAME TO SwimEvents");
    ui.answerYes();
    remove->trigger();
    settle();
    EXPECT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {ann}), 3); // NT, fall, DQ
}

// The meet stayed listed, with nothing under it, until the window was opened again.
TEST_F(showMeetsTest, AMeetWhoseLastSwimIsDeletedLeavesTheListAtOnce)
{
    open(ann);
    meets->setCurrentRow(1);
    ASSERT_EQ(rows(), QStringList({"100|Breast|88.10|"}));
    typeTime("1:30.00");
    grid->setCurrentCell(0, 0);
    ui.answerYes();
    grid->actions().value(0)->trigger();
    // A swim without splits is asked about without them.
    EXPECT_EQ(ui.questions().last(), "Delete the time 100 Breast 88.10?");
    ASSERT_EQ(meets->count(), 2);
    EXPECT_EQ(meets->item(0)->text(), "spring open\t03-09-2024");
    EXPECT_EQ(meets->item(1)->text(), "winter\t12-03-2022");
    EXPECT_TRUE(meets->selectedItems().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    // No meet is chosen, so no time can be added to the one gone.
    EXPECT_FALSE(control<QPushButton>(window, "AddStroke")->isEnabled());

    // A meet that keeps a swim stays, chosen, with the swims left.
    meets->setCurrentRow(0);
    grid->setCurrentCell(1, 0);
    ui.answerYes();
    grid->actions().value(0)->trigger();
    settle();
    EXPECT_EQ(meets->count(), 2);
    EXPECT_EQ(meets->currentRow(), 0);
    EXPECT_TRUE(rows().isEmpty()); // the NT row stays, but is not shown
}

TEST_F(showMeetsTest, ASwimmerWithoutSwimsHasNoMeetsAndCannotAdd)
{
    const qint32 newcomer = addKid("Cy", "New");
    open(newcomer);
    EXPECT_EQ(meets->count(), 0);
    typeTime("30.00");
    EXPECT_FALSE(control<QPushButton>(window, "AddStroke")->isEnabled());
}

TEST_F(showMeetsTest, PrintAllMeetsPassesTheCheckedCourses)
{
    open(ann);
    QPushButton *print = control<QPushButton>(window, "Printit");
    EXPECT_FALSE(print->isEnabled());
    QList<std::tuple<qint32, bool, bool, bool>> printed;
    window.setPrintAllMeets([&](qint32 kid, bool y, bool l, bool s) { printed.append({kid, y, l, s}); });
    control<QCheckBox>(window, "prcourse2")->setChecked(true);
    print->click();
    control<QCheckBox>(window, "prcourse0")->setChecked(false);
    control<QCheckBox>(window, "prcourse2")->setChecked(false);
    print->click();
    settle();
    EXPECT_EQ(printed, (QList<std::tuple<qint32, bool, bool, bool>>{{ann, true, false, true}, {ann, false, false, false}}));
}

TEST_F(showMeetsTest, CaptionsShowWhole)
{
    open(ann);
    meets->setCurrentRow(0);
    window.show();
    keepScreenshot(window);
    EXPECT_EQ(cutCaptions(window), QStringList());
}

TEST_F(showMeetsTest, OpensWithNoMeetChosenAndEveryMeetLineWhole)
{
    // One meet of a long name: the list taking the focus chooses nothing,
    // and Add Time waits for a choice.
    const qint32 newcomer = addKid("Cy", "New");
    addSwim(newcomer, addMeet("Connecticut Senior Championships Long Course", QDate(2024, 5, 12)), 1, 1500, 1200.0f);
    open(newcomer);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    meets->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(meets->selectedItems().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    typeTime("30.00");
    EXPECT_FALSE(control<QPushButton>(window, "AddStroke")->isEnabled());
    // The date is in view, not behind the scroll bar.
    EXPECT_EQ(meets->horizontalScrollBar()->maximum(), 0);

    // Space on the line the focus is on chooses it, as a click does.
    QTest::keyClick(meets, Qt::Key_Space);
    settle();
    EXPECT_EQ(rows(), QStringList({"1500|Free|1200.00|"}));
    keepScreenshot(window);
}

// A time typed at a meet and not added is asked about by every way out,
// default No; once added, the window closes without a question.
TEST_F(showMeetsTest, ATimeTypedAndNotAddedIsAskedAboutOnTheWayOut)
{
    open(ann);
    meets->setCurrentRow(1);
    typeTime("29.95");
    EXPECT_EQ(ownWayOutFaults(window, ui,
                              "The time typed in Times by meet has not been added.\r"
                              "Close the window without adding it?",
                              {"Closit"}),
              QStringList());
    control<QPushButton>(window, "AddStroke")->click();
    settle();
    ASSERT_TRUE(ui.messages().isEmpty());
    control<QPushButton>(window, "Closit")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
}
