#include "history/HistoryDb.h"

#include "history/windows/editMeets.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>

#include <functional>

class editMeetsTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        kid = addKid("Ann", "Lee");
        older = addMeet("O'Brien Cup", QDate(2023, 1, 5));
        newer = addMeet("Spring Open", QDate(2024, 3, 9), 2);
        addSwim(kid, older, 1, 50, 31.0f);
        addSwim(kid, newer, 1, 50, 30.0f);
        window.setDB(db);
        grid = window.findChild<QTableWidget *>("mtGrid");
    }

    void clickDelete() { window.findChild<QPushButton *>("deleteMeet")->click(); }

    ScriptedUi &ui = ScriptedUi::install();
    qint32 kid = 0, older = 0, newer = 0;
    editMeets window;
    QTableWidget *grid = nullptr;
};

TEST_F(editMeetsTest, ListsMeetsNewestFirstAndStoresAnEditedName)
{
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Spring Open");
    EXPECT_EQ(grid->item(0, 2)->text(), "03-09-2024");
    EXPECT_EQ(grid->item(0, 3)->text(), "LCM");
    typeIntoCell(*grid, 1, 0, "O'Brien Trophy");
    EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {older}), "O'Brien Trophy");
}

// Names and locations take no more than the table holds: the editor takes
// every keystroke, and a longer text is refused in words naming it.
TEST_F(editMeetsTest, ANameOrLocationLongerThanTheTableHoldsIsRefusedInWords)
{
    window.show();
    typeIntoCell(*grid, 0, 1, QString(101, 'L'));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], "\"" + QString(101, 'L') + "\" is too long. The location takes at most 100 characters.");
    grid->item(0, 0)->setText(QString(101, 'M')); // pasted
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1], "\"" + QString(101, 'M') + "\" is too long. The meet name takes at most 100 characters.");
    EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {newer}), "Spring Open");
    EXPECT_EQ(grid->item(0, 0)->text(), "Spring Open");
    typeIntoCell(*grid, 0, 0, QString(100, 'M'));
    EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {newer}), QString(100, 'M'));
}

// A meet name cleared in its cell is refused, as a squad or fee name is:
// nothing stored, and the cell opens again holding the text.
TEST_F(editMeetsTest, AMeetNameClearedIsRefusedInWords)
{
    window.show();
    for (const char *typed : {"", "   "}) {
        ui.clear();
        typeIntoCell(*grid, 0, 0, typed);
        EXPECT_EQ(ui.messages(), QStringList{"Type a meet name: it cannot be empty."});
        EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {newer}), "Spring Open");
        EXPECT_EQ(grid->item(0, 0)->text(), "Spring Open");
        QLineEdit *open = openCellBox(*grid);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), QString(typed));
        QTest::keyClick(open, Qt::Key_Escape);
        settle();
    }
    // A location may be empty.
    ui.clear();
    typeIntoCell(*grid, 0, 1, "");
    EXPECT_EQ(ui.messages(), QStringList());
}

// A tab or line break pasted into a name cell is refused as a name box
// refuses it: the cell shows what was pasted, nothing is stored.
TEST_F(editMeetsTest, ATabPastedIntoANameCellIsRefusedInWords)
{
    window.show();
    const QModelIndex cell = grid->model()->index(0, 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit *open = openCellBox(*grid);
    ASSERT_NE(open, nullptr);
    pasteInto(*open, "Spring\tOpen");
    EXPECT_EQ(open->text(), "Spring\tOpen");
    QTest::keyClick(open, Qt::Key_Return);
    settle();
    EXPECT_EQ(ui.messages(), QStringList{"Meet name \"Spring[tab]Open\" holds a tab: it is written on one line of the "
                                         "club's files. Remove it and save again."});
    EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {newer}), "Spring Open");
    EXPECT_EQ(grid->item(0, 0)->text(), "Spring Open");
}

TEST_F(editMeetsTest, DeleteAsksFirstAndNoDeletesNothing)
{
    clickDelete(); // no current row: nothing asked
    EXPECT_TRUE(ui.questions().isEmpty());

    grid->setCurrentCell(1, 0);
    ui.answerNo();
    clickDelete();
    EXPECT_EQ(ui.questions(), QStringList({"Do you really want to delete all swims from the Meet: \rO'Brien Cup\r"
                                           "The meet itself, its relays, their legs and every split of its swims are "
                                           "deleted with them."}));
    EXPECT_EQ(count("SwimEvents"), 2);

    grid->setCurrentCell(1, 0);
    ui.answerYes();
    clickDelete();
    EXPECT_EQ(column("Meets", "Meetkey"), QVariantList{QVariant(newer)});
    EXPECT_EQ(column("SwimEvents", "meetKey"), QVariantList{QVariant(newer)});
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Return with no cell open, in the grid or on a button's neighbour, asks
// nothing and deletes nothing.
TEST_F(editMeetsTest, ReturnNeverReachesDeleteMeet)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setCurrentCell(1, 0);
    grid->setFocus();
    settle();
    QTest::keyClick(grid, Qt::Key_Return);
    settle();
    if (QLineEdit *open = openCellBox(*grid))
        QTest::keyClick(open, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    settle();
    EXPECT_EQ(ui.questions(), QStringList());
    EXPECT_EQ(count("Meets"), 2);
    EXPECT_EQ(count("SwimEvents"), 2);
}

TEST_F(editMeetsTest, DatesAndCoursesAreCheckedBeforeTheyAreStored)
{
    // Row 1 is the older meet: yards, 01-05-2023.
    typeIntoCell(*grid, 1, 2, "1/6/2023");
    EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets WHERE Meetkey = ?", {older}).toDate(), QDate(2023, 1, 6));
    EXPECT_EQ(grid->item(1, 2)->text(), "01-06-2023");
    typeIntoCell(*grid, 1, 2, "13-45-2023");
    EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets WHERE Meetkey = ?", {older}).toDate(), QDate(2023, 1, 6));
    EXPECT_EQ(grid->item(1, 2)->text(), "01-06-2023");

    grid->item(1, 3)->setText("scm"); // chosen in the course list
    EXPECT_EQ(db.scalar("SELECT ResultCourse FROM Meets WHERE Meetkey = ?", {older}), 3);
    EXPECT_EQ(grid->item(1, 3)->text(), "SCM");
    grid->item(1, 3)->setText("metres"); // as an older form could store it
    EXPECT_EQ(db.scalar("SELECT ResultCourse FROM Meets WHERE Meetkey = ?", {older}), 3);
    EXPECT_EQ(grid->item(1, 3)->text(), "SCM");
    EXPECT_EQ(ui.messages(), QStringList({"\"13-45-2023\" is not a date. Type the meet's date as mm-dd-yyyy.",
                                          "\"metres\" is not a course. Type the course as YDS, LCM or SCM."}));

    typeIntoCell(*grid, 0, 1, "Aquatic Center");
    EXPECT_EQ(db.scalar("SELECT MeetLocation FROM Meets WHERE Meetkey = ?", {newer}), "Aquatic Center");
}

// A name or location is stored as read, without the blanks typed around it,
// and a meet date holds its range: the years 0001 and 9999 are refused in
// words naming the text.
TEST_F(editMeetsTest, NamesAreStoredTrimmedAndADateOutsideItsRangeIsRefused)
{
    typeIntoCell(*grid, 1, 0, " Winter Cup ");
    typeIntoCell(*grid, 1, 1, "  Pool  ");
    EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {older}), "Winter Cup");
    EXPECT_EQ(db.scalar("SELECT MeetLocation FROM Meets WHERE Meetkey = ?", {older}), "Pool");
    for (const QString typed : {"01-01-0001", "12-31-9999"}) {
        ui.clear();
        typeIntoCell(*grid, 1, 2, typed);
        settle();
        EXPECT_EQ(ui.messages(), QStringList({"\"" + typed + "\" is not a meet date: a meet date is a day from 01-01-1900 "
                                              "to 12-31-2099. Type the meet's date as mm-dd-yyyy."}));
        EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets WHERE Meetkey = ?", {older}).toDate(), QDate(2023, 1, 5));
        if (QLineEdit *box = openCellBox(*grid))
            QTest::keyClick(box, Qt::Key_Escape);
        settle();
    }
}

// A meet renamed and redated to another's would be a twin of it: asked
// first, as Add new meet asks; No keeps the meet as stored.
TEST_F(editMeetsTest, ANameAndDateOfAnotherMeetAreKeptOnlyWhenTheUserSaysSo)
{
    window.show();
    typeIntoCell(*grid, 1, 0, "spring open"); // another day: no twin
    EXPECT_TRUE(ui.questions().isEmpty());
    ASSERT_EQ(grid->item(1, 0)->text(), "spring open");

    ui.answerNo();
    typeIntoCell(*grid, 1, 2, "03-09-2024");
    EXPECT_EQ(ui.questions(), QStringList{"A meet with this name and date is already stored.\r"
                                          "Do you want to keep the change anyway?"});
    EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets WHERE Meetkey = ?", {older}).toDate(), QDate(2023, 1, 5));
    EXPECT_EQ(grid->item(1, 2)->text(), "01-05-2023");

    ui.clear();
    ui.answerYes();
    typeIntoCell(*grid, 1, 2, "03-09-2024");
    EXPECT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(db.scalar("SELECT MeetDate FROM Meets WHERE Meetkey = ?", {older}).toDate(), QDate(2024, 3, 9));
}

TEST_F(editMeetsTest, CaptionsShowWhole)
{
    window.show();
    keepScreenshot(window);
    EXPECT_EQ(cutCaptions(window), QStringList());
}

// A cell still being typed when the window goes is stored as typed, or
// refused in words, by the close box and by Close: never dropped unsaid.
TEST_F(editMeetsTest, ACellStillBeingTypedAtCloseIsStoredOrRefusedInWords)
{
    const struct
    {
        const char *way;
        std::function<void(editMeets &)> close;
    } ways[] = {
        {"the close box", [](editMeets &w) { w.close(); }},
        {"Close", [](editMeets &w) { w.findChild<QPushButton *>("Closit")->click(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        ui.clear();
        window.show();
        for (const auto &[column, typed] : {std::pair{0, "Walk Open"}, std::pair{2, "13-45-2024"}}) {
            grid->setCurrentCell(0, column);
            grid->editItem(grid->item(0, column));
            auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->model()->index(0, column)));
            ASSERT_NE(editor, nullptr);
            typeInto(*editor, typed);
            if (column == 2)
                break;
            way.close(window);
            settle();
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(db.scalar("SELECT MeetName FROM Meets WHERE Meetkey = ?", {newer}), "Walk Open");
            window.show();
        }
        way.close(window);
        settle();
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_EQ(ui.messages(), QStringList{"\"13-45-2024\" is not a date. Type the meet's date as mm-dd-yyyy."});
        EXPECT_EQ(grid->item(0, 2)->text(), "03-09-2024"); // what is stored, unchanged
        db.execute("UPDATE Meets SET MeetName = 'Spring Open' WHERE Meetkey = ?", {newer});
        window.setDB(db);
    }
}
