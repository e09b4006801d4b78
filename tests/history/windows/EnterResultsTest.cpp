#include "history/HistoryDb.h"

#include "history/windows/EnterResults.h"
#include "history/windows/newMeet.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/NextModal.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/Settle.h"
#include "platform/db/TableDef.h"
#include "support/windows/Typing.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

class EnterResultsTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        kid = addKid("Ann", "Lee");
        other = addKid("Bob", "Ray", "M");
        yards = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
        empty = addMeet("No Swims", QDate(2024, 2, 1), 1);
        addSwim(other, yards, 1, 50, 29.0f);
        window.setDB(db);
        window.setKid(kid, "Ann Lee");
    }

    template <typename T> T *child(const char *name) { return window.findChild<T *>(name); }
    void type(const QString &time)
    {
        typeInto(*child<QLineEdit>("txTime"), time);
        child<QPushButton>("AddTime")->click();
    }
    QStringList grid()
    {
        QStringList rows;
        auto *table = child<QTableWidget>("meetTimes");
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->item(r, 0)->text() + " " + table->item(r, 1)->text() + " " + table->item(r, 2)->text();
        return rows;
    }

    ScriptedUi &ui = ScriptedUi::install();
    qint32 kid = 0, other = 0, yards = 0, empty = 0;
    EnterResults window;
};

TEST_F(EnterResultsTest, ListsMeetsWithSwimsAndAddsCheckedTimesToTheChosenSwimmer)
{
    EXPECT_EQ(window.windowTitle(), "Enter results for: Ann Lee");
    auto *meets = child<QListWidget>("mtList");
    ASSERT_EQ(meets->count(), 1);
    EXPECT_EQ(meets->item(0)->text(), "Winter Cl\t01-20-24\tY");
    EXPECT_EQ(child<QLineEdit>("txDist")->text(), "50");
    EXPECT_FALSE(child<QPushButton>("AddTime")->isEnabled());

    meets->setCurrentRow(0);
    EXPECT_TRUE(grid().isEmpty());
    type("1:75");
    EXPECT_EQ(ui.messages().size(), 1);
    child<QRadioButton>("Opstroke1")->click();
    type("DQ");
    type("31.20");
    EXPECT_EQ(grid(), QStringList({"50 Back DQ", "50 Back 31.20"}));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ? AND courseKey = 1", {kid}), 2);
}

// The meet list follows every commit to the database: a meet renamed or
// dated elsewhere is listed as it stands and stays chosen, one added later
// comes, one deleted goes and no time can be added to it.
TEST_F(EnterResultsTest, TheMeetListFollowsEveryChangeToTheMeets)
{
    auto *meets = child<QListWidget>("mtList");
    meets->setCurrentRow(0);
    db.execute("UPDATE Meets SET MeetName = 'Spring Open', MeetDate = ? WHERE Meetkey = ?", {QDate(2024, 3, 9), yards});
    settle();
    ASSERT_EQ(meets->count(), 1);
    EXPECT_EQ(meets->item(0)->text(), "Spring Op\t03-09-24\tY");
    EXPECT_EQ(meets->currentRow(), 0);

    addSwim(other, addMeet("Summer", QDate(2024, 6, 1), 1), 1, 50, 30.0f);
    settle();
    EXPECT_EQ(meets->count(), 2);

    db.execute("DELETE FROM SwimEvents WHERE meetKey = ?", {yards});
    db.execute("DELETE FROM Meets WHERE Meetkey = ?", {yards});
    settle();
    ASSERT_EQ(meets->count(), 1);
    EXPECT_EQ(meets->item(0)->text().left(6), "Summer");
    typeInto(*child<QLineEdit>("txTime"), "31.20");
    settle();
    EXPECT_FALSE(child<QPushButton>("AddTime")->isEnabled());
}

TEST_F(EnterResultsTest, ANewMeetIsAddedToTheListAndChosen)
{
    whenModalOpens([](QWidget &dialog) {
        typeInto(*dialog.findChild<QLineEdit *>("txMeetname"), "Spring Invitational");
        dialog.findChild<QPushButton *>("Create")->click(); // no location yet: stays open
        typeInto(*dialog.findChild<QLineEdit *>("txMeetLocation"), "Pool");
        typeInto(*dialog.findChild<QLineEdit *>("txMeetDate"), "3-45-2003");
        dialog.findChild<QPushButton *>("Create")->click(); // no date: stays open
        typeInto(*dialog.findChild<QLineEdit *>("txMeetDate"), "3/15/2003");
        dialog.findChild<QRadioButton *>("opcourse1")->click();
        keepScreenshot(dialog);
        dialog.findChild<QPushButton *>("Create")->click();
    });
    child<QPushButton>("addNew")->click();
    auto *meets = child<QListWidget>("mtList");
    ASSERT_EQ(meets->count(), 2);
    EXPECT_EQ(meets->currentItem()->text(), "Spring In\t03-15-03\tL");
    EXPECT_EQ(ui.messages(), QStringList({"Type the meet's name and location.",
                                          "\"3-45-2003\" is not a date. Type the meet's date as mm-dd-yyyy."}));
    EXPECT_TRUE(child<QRadioButton>("Opcourse1")->isChecked());
    type("1:05.32");
    EXPECT_EQ(db.scalar("SELECT courseKey FROM SwimEvents WHERE kidKey = ?", {kid}), 2);
}

// A time typed and not added is asked about by every way out, default No.
// Let go, the window hides and keeps the time for its next showing; once
// added, the time stays in its box and nothing is asked.
TEST_F(EnterResultsTest, ATimeTypedAndNotAddedIsAskedAboutOnTheWayOut)
{
    child<QListWidget>("mtList")->setCurrentRow(0);
    auto *time = child<QLineEdit>("txTime");
    typeInto(*time, "31.20");
    EXPECT_EQ(ownWayOutFaults(window, ui,
                              "The time typed in Enter meet results has not been added.\r"
                              "Close the window without adding it?",
                              {"Closit"}),
              QStringList());
    ui.answerYes();
    child<QPushButton>("Closit")->click();
    settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(time->text(), "31.20");

    ui.clear();
    window.show();
    child<QPushButton>("AddTime")->click();
    settle();
    EXPECT_EQ(grid(), QStringList{"50 Free 31.20"});
    child<QPushButton>("Closit")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(time->text(), "31.20");
}

// The new meet's name and location take no more than the table's columns
// hold, whatever their size.
TEST_F(EnterResultsTest, ANewMeetsBoxesTakeNoMoreThanTheirColumns)
{
    TableDef meets{"Meets", {{"MeetName", FieldType::Text, 12}, {"MeetLocation", FieldType::Text, 7}}};
    newMeet form(meets);
    for (const auto &[box, size] : {std::pair{"txMeetname", 12}, std::pair{"txMeetLocation", 7}}) {
        auto *typed = form.findChild<QLineEdit *>(box);
        QTest::keyClicks(typed, QString(20, 'x'));
        settle();
        EXPECT_EQ(typed->text(), QString(size, 'x')) << box;
    }
}

// The new-meet form asks about a meet typed and not created at Esc and the
// close box; Yes, like Cancel, starts the form afresh. What Create kept shows
// again next time and is no unsaved work.
TEST_F(EnterResultsTest, AMeetTypedAndNotCreatedIsAskedAboutAndCancelDropsIt)
{
    newMeet form(db.tableDef("Meets"));
    auto *name = form.findChild<QLineEdit *>("txMeetname");
    auto *location = form.findChild<QLineEdit *>("txMeetLocation");
    EXPECT_TRUE(form.unsavedWork().isEmpty());
    typeInto(*name, "Spring");
    EXPECT_EQ(ownWayOutFaults(form, ui, "The meet typed in Add new meet has not been created.\rClose the window and drop it?"),
              QStringList());
    ui.answerYes();
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(name->text(), "");

    ui.clear();
    form.show();
    typeInto(*name, "Spring");
    form.findChild<QPushButton *>("Cancel")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(name->text(), "");

    form.show();
    typeInto(*name, "Spring");
    typeInto(*location, "Pool");
    form.findChild<QPushButton *>("Create")->click();
    settle();
    ASSERT_TRUE(form.isOK());
    form.show();
    EXPECT_EQ(name->text(), "Spring");
    EXPECT_TRUE(form.unsavedWork().isEmpty());
    QTest::keyClick(&form, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
}
