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

#include <QDialog>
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

// The new meet holds no swim, yet it stays at the end of the list, chosen,
// once every follower of its commit has run; a time then goes to it.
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
    settle();
    auto *meets = child<QListWidget>("mtList");
    ASSERT_EQ(meets->count(), 2);
    EXPECT_EQ(meets->currentRow(), 1);
    ASSERT_NE(meets->currentItem(), nullptr);
    EXPECT_EQ(meets->currentItem()->text(), "Spring In\t03-15-03\tL");
    EXPECT_EQ(ui.messages(), QStringList({"Type the meet's name and location.",
                                          "\"3-45-2003\" is not a date. Type the meet's date as mm-dd-yyyy."}));
    EXPECT_TRUE(child<QRadioButton>("Opcourse1")->isChecked());
    QTest::keyClicks(child<QLineEdit>("txTime"), "1:05.32");
    ASSERT_TRUE(child<QPushButton>("AddTime")->isEnabled());
    child<QPushButton>("AddTime")->click();
    settle();
    EXPECT_EQ(db.scalar("SELECT courseKey FROM SwimEvents WHERE kidKey = ?", {kid}), 2);
    EXPECT_EQ(meets->currentItem()->text(), "Spring In\t03-15-03\tL");
    EXPECT_EQ(grid(), QStringList({"50 Free 105.32"}));
}

// A meet of the name and day of one stored (letter case aside) is a twin:
// Create asks first, default No, and No keeps the form open and adds nothing.
TEST_F(EnterResultsTest, ATwinMeetIsAddedOnlyWhenTheUserSays)
{
    const auto stored = [this] { return db.scalar("SELECT COUNT(*) FROM Meets WHERE MeetName LIKE 'spring invitational'").toInt(); };
    int storedAfterNo = -1;
    const auto add = [&](const char *name) {
        whenModalOpens([&, name](QWidget &dialog) {
            typeInto(*dialog.findChild<QLineEdit *>("txMeetname"), name);
            typeInto(*dialog.findChild<QLineEdit *>("txMeetLocation"), "Pool");
            typeInto(*dialog.findChild<QLineEdit *>("txMeetDate"), "3/15/2003");
            dialog.findChild<QPushButton *>("Create")->click();
            if (dialog.isVisible()) {
                storedAfterNo = stored();
                dialog.findChild<QPushButton *>("Create")->click();
            }
            // Still open after a second No: nothing was added.
            if (dialog.isVisible())
                static_cast<QDialog &>(dialog).done(QDialog::Rejected);
        });
        child<QPushButton>("addNew")->click();
        settle();
    };
    add("Spring Invitational");
    EXPECT_EQ(ui.questions(), QStringList());
    EXPECT_EQ(stored(), 1);
    ui.answerNo();
    ui.answerYes();
    add("SPRING invitational");
    const QString asked = "A meet with this name and date is already stored.\rDo you want to add it anyway?";
    EXPECT_EQ(ui.questions(), QStringList({asked, asked}));
    EXPECT_EQ(storedAfterNo, 1);
    EXPECT_EQ(stored(), 2);

    // Typed with blanks around it, the name is the stored one's all the same
    // (it is stored without them): asked, and No adds nothing.
    ui.clear();
    ui.answerNo();
    ui.answerNo();
    add("  Spring Invitational ");
    EXPECT_EQ(ui.questions(), QStringList({asked, asked}));
    EXPECT_EQ(stored(), 2);
}

// A meet stored with no swims (made by billing) is not listed, yet it is
// stored: Add new meet of its name and date chooses it, saying so, and makes
// no twin of it.
TEST_F(EnterResultsTest, AddNewMeetChoosesAStoredMeetThatIsNotListed)
{
    window.show();
    auto *meets = child<QListWidget>("mtList");
    ASSERT_EQ(meets->count(), 1);
    whenModalOpens([](QWidget &dialog) {
        typeInto(*dialog.findChild<QLineEdit *>("txMeetname"), "no swims");
        typeInto(*dialog.findChild<QLineEdit *>("txMeetLocation"), "Pool");
        typeInto(*dialog.findChild<QLineEdit *>("txMeetDate"), "02-01-2024");
        dialog.findChild<QPushButton *>("Create")->click();
    });
    child<QPushButton>("addNew")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{"A meet with this name and date is already stored, with no swims yet. It is "
                                         "chosen in the list as stored, with its own location and course."});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Meets").toInt(), 2);
    ASSERT_EQ(meets->count(), 2);
    EXPECT_EQ(meets->currentItem()->data(Qt::UserRole).toInt(), empty);
    typeInto(*child<QLineEdit>("txTime"), "31.20");
    QTest::keyClick(child<QLineEdit>("txTime"), Qt::Key_Return);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE meetKey = ? AND kidKey = ?", {empty, kid}).toInt(), 1);
}

// A time typed and not added is asked about by every way out, default No.
// Let go, it is gone: the window hides, and at its next showing for the same
// swimmer the box is empty and Add off. Once added, the time stays in its
// box and nothing is asked.
TEST_F(EnterResultsTest, ATimeTypedAndNotAddedIsAskedAboutOnTheWayOutAndGoneOnceLetGo)
{
    child<QListWidget>("mtList")->setCurrentRow(0);
    auto *time = child<QLineEdit>("txTime");
    auto *add = child<QPushButton>("AddTime");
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

    ui.clear();
    window.setKid(kid, "Ann Lee");
    window.show();
    settle();
    EXPECT_EQ(time->text(), "");
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClick(time, Qt::Key_Return);
    settle();
    EXPECT_EQ(grid(), QStringList());
    EXPECT_TRUE(window.unsavedWork().isEmpty()) << window.unsavedWork().toStdString();

    typeInto(*time, "31.20");
    QTest::keyClick(time, Qt::Key_Return);
    settle();
    EXPECT_EQ(grid(), QStringList{"50 Free 31.20"});
    child<QPushButton>("Closit")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(time->text(), "31.20");
}

// The new meet's name and location keep every keystroke; one past the
// table's column, whatever its size, is refused in words and no meet made.
TEST_F(EnterResultsTest, ANewMeetsTextPastItsColumnIsRefusedInWords)
{
    TableDef meets{"Meets", {{"MeetName", FieldType::Text, 12}, {"MeetLocation", FieldType::Text, 7}}};
    for (const auto &[box, size] : {std::pair{"txMeetname", 12}, std::pair{"txMeetLocation", 7}}) {
        newMeet form(meets);
        form.show();
        typeInto(*form.findChild<QLineEdit *>("txMeetname"), "Open");
        typeInto(*form.findChild<QLineEdit *>("txMeetLocation"), "Pool");
        auto *typed = form.findChild<QLineEdit *>(box);
        typeInto(*typed, QString(size + 1, 'x'));
        ui.clear();
        for (QPushButton *button : form.findChildren<QPushButton *>())
            if (button->text() == "Create")
                button->click();
        settle();
        EXPECT_EQ(typed->text(), QString(size + 1, 'x')) << box;
        ASSERT_EQ(ui.messages().size(), 1) << box;
        EXPECT_TRUE(ui.messages()[0].startsWith("\"" + QString(size + 1, 'x') + "\" is too long.")) << ui.messages()[0].toStdString();
        EXPECT_FALSE(form.isOK()) << box;
    }
}

// A new meet's name or location of blanks only is none, and both are kept
// without the blanks around them; a meet date outside its range (the years
// 0001 and 9999) is refused in words naming the text. No meet is made of a
// refused form.
TEST_F(EnterResultsTest, ANewMeetOfBlanksOrAnImpossibleDateIsRefused)
{
    struct Case { QString name, location, date, refusal; };
    const Case cases[] = {
        {"   ", "Pool", "03-09-2024", "Type the meet's name and location."},
        {"Open", "  ", "03-09-2024", "Type the meet's name and location."},
        {"Open", "Pool", "01-01-0001", "\"01-01-0001\" is not a meet date: a meet date is a day from 01-01-1900 to "
                                       "12-31-2099. Type the meet's date as mm-dd-yyyy."},
        {"Open", "Pool", "12-31-9999", "\"12-31-9999\" is not a meet date: a meet date is a day from 01-01-1900 to "
                                       "12-31-2099. Type the meet's date as mm-dd-yyyy."},
        {" Spring Open ", " Pool ", "03-09-2024", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "|" + c.location.toStdString() + "|" + c.date.toStdString());
        newMeet form(db.tableDef("Meets"));
        form.show();
        typeInto(*form.findChild<QLineEdit *>("txMeetname"), c.name);
        typeInto(*form.findChild<QLineEdit *>("txMeetLocation"), c.location);
        auto *date = form.findChild<QLineEdit *>("txMeetDate");
        ASSERT_NE(date, nullptr);
        typeInto(*date, c.date);
        ui.clear();
        for (QPushButton *button : form.findChildren<QPushButton *>())
            if (button->text() == "Create")
                button->click();
        settle();
        EXPECT_EQ(ui.messages(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        EXPECT_EQ(form.isOK(), c.refusal.isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(form.getMeetName(), "Spring Open");
            EXPECT_EQ(form.getMeetLocation(), "Pool");
        }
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

// A time or distance typed key by key stands in its box as typed; Return
// refuses what is no value in words naming exactly that text and stores
// nothing (the box once dropped keys: "1:05:32" became "1:053", stored 1:53.00).
TEST_F(EnterResultsTest, WhatIsTypedStandsAsTypedAndIsRefusedInItsOwnWords)
{
    window.show();
    child<QListWidget>("mtList")->setCurrentRow(0);
    auto *distance = child<QLineEdit>("txDist");
    auto *time = child<QLineEdit>("txTime");
    const QString notATime = "\"%1\" is not a swim time. Type minutes and seconds as 1:05.32, "
                             "or seconds below a minute as 32.10.";
    const QString notADistance = "\"%1\" is not a distance. Type a whole number of yards or metres from 1 to 32767, "
                                 "as 100.";
    struct Case { const char *distance; const char *time; QString refusal; };
    const Case cases[] = {
        {"50", "100:00.00", notATime.arg("100:00.00")}, {"50", "1:05:32", notATime.arg("1:05:32")},
        {"50", "1:00:00", notATime.arg("1:00:00")},     {"50", "-5", notATime.arg("-5")},
        {"50", "59,99", notATime.arg("59,99")},         {"50", "1:60", notATime.arg("1:60")},
        {"100 m", "1:05.32", notADistance.arg("100 m")}, {"12abc", "32.10", notADistance.arg("12abc")},
    };
    for (const Case &c : cases) {
        ui.clear();
        distance->clear();
        QTest::keyClicks(distance, c.distance);
        time->clear();
        QTest::keyClicks(time, c.time);
        EXPECT_EQ(distance->text(), c.distance);
        EXPECT_EQ(time->text(), c.time);
        QTest::keyClick(time, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !ui.messages().isEmpty(); }, 5000));
        EXPECT_EQ(ui.messages(), QStringList{c.refusal}) << c.time;
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {kid}), 0);
}

// One Return stores one swim: after Add Time the focus moves on and the time
// stays, and a second Return stores nothing more; a time typed again does.
TEST_F(EnterResultsTest, OneReturnStoresOneSwim)
{
    window.show();
    child<QListWidget>("mtList")->setCurrentRow(0);
    auto *time = child<QLineEdit>("txTime");
    QTest::keyClicks(time, "31.20");
    QTest::keyClick(time, Qt::Key_Return);
    settle();
    ASSERT_NE(window.focusWidget(), nullptr);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {kid}), 1);
    EXPECT_EQ(time->text(), "31.20");
    EXPECT_EQ(grid(), QStringList{"50 Free 31.20"});

    time->clear();
    QTest::keyClicks(time, "31.20");
    QTest::keyClick(time, Qt::Key_Return);
    settle();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {kid}), 2);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A meet added by the new-meet form is stored: with nothing typed in the
// window itself, Close asks nothing, now and at every later Close.
TEST_F(EnterResultsTest, AMeetAddedIsNoWorkOfTheWindow)
{
    window.show();
    whenModalOpens([](QWidget &dialog) {
        typeInto(*dialog.findChild<QLineEdit *>("txMeetname"), "Spring Invitational");
        typeInto(*dialog.findChild<QLineEdit *>("txMeetLocation"), "Pool");
        typeInto(*dialog.findChild<QLineEdit *>("txMeetDate"), "3/15/2003");
        dialog.findChild<QPushButton *>("Create")->click();
    });
    child<QPushButton>("addNew")->click();
    settle();
    ASSERT_EQ(child<QListWidget>("mtList")->count(), 2);
    EXPECT_TRUE(window.unsavedWork().isEmpty()) << window.unsavedWork().toStdString();
    for (int close = 0; close < 2; ++close) {
        window.show();
        child<QPushButton>("Closit")->click();
        settle();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(ui.questions(), QStringList());
}
