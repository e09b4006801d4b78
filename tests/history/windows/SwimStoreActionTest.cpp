#include "history/HistoryDb.h"

#include "history/windows/EnterResults.h"
#include "history/windows/showMeets.h"
#include "support/ScriptedUi.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// Every window that stores a typed swim stores it through one action: one
// Return, or a click, stores one swim; Add waits until the meet, distance,
// stroke or time changes, and then stores the next.
class SwimStoreActionTest : public HistoryDb
{
protected:
    struct Member
    {
        const char *name;
        const char *meetList;
        const char *add;
        std::function<std::unique_ptr<UnsavedWork>(Database &, qint32)> open;
        // The window opened again for another swimmer.
        std::function<void(UnsavedWork &, qint32)> forKid;
    };
    static std::vector<Member> members()
    {
        return {
            {"Enter results", "mtList", "AddTime",
             [](Database &db, qint32 kid) {
                 auto window = std::make_unique<EnterResults>();
                 window->setDB(db);
                 window->setKid(kid, "Ann Lee");
                 return std::unique_ptr<UnsavedWork>(std::move(window));
             },
             [](UnsavedWork &window, qint32 kid) { static_cast<EnterResults &>(window).setKid(kid, "Bea Lee"); }},
            {"Times by meet", "meetList", "AddStroke",
             [](Database &db, qint32 kid) {
                 auto window = std::make_unique<showMeets>();
                 window->setDB(db);
                 window->setKidkey(kid);
                 return std::unique_ptr<UnsavedWork>(std::move(window));
             },
             [](UnsavedWork &window, qint32 kid) { static_cast<showMeets &>(window).setKidkey(kid); }},
        };
    }
    qint64 swims() { return db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {kid}).toLongLong(); }
    // The member's window shown for the swimmer, its first meet chosen.
    std::unique_ptr<UnsavedWork> openAtFirstMeet(const Member &member)
    {
        std::unique_ptr<UnsavedWork> window = member.open(db, kid);
        window->show();
        clickLine(control<QListWidget>(*window, member.meetList), 0);
        settle();
        return window;
    }

    ScriptedUi &ui = ScriptedUi::install();
    qint32 kid = 0;
};

TEST_F(SwimStoreActionTest, OneReturnOrClickStoresOneSwimUntilTheSwimChanges)
{
    kid = addKid("Ann", "Lee");
    const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
    addSwim(kid, meet, 1, 100, 110.0f);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        db.execute("DELETE FROM SwimEvents WHERE Distance <> 100");
        ui.clear();
        const std::unique_ptr<UnsavedWork> window = member.open(db, kid);
        window->show();
        control<QListWidget>(*window, member.meetList)->setCurrentRow(0);
        settle();
        auto *add = control<QPushButton>(*window, member.add);
        auto *time = control<QLineEdit>(*window, "txTime");
        typeInto(*time, "31.20");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        add->click();
        add->click();
        settle();
        EXPECT_EQ(swims(), 2);
        EXPECT_FALSE(add->isEnabled());

        // Another stroke is another swim; so is another distance.
        control<QRadioButton>(*window, "Opstroke1")->click();
        typeInto(*time, "33.00");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 3);
        typeInto(*control<QLineEdit>(*window, "txDist"), "200");
        typeInto(*time, "2:40.00");
        add->click();
        settle();
        EXPECT_EQ(swims(), 4);
        // The same time typed again is the next swim.
        typeInto(*time, "2:40.00");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 5);
        EXPECT_EQ(ui.messages(), QStringList());
        EXPECT_TRUE(window->unsavedWork().isEmpty()) << window->unsavedWork().toStdString();
    }
}

// Once stored, a swim is stored again only when its time is typed whole
// again: a click on another meet and back, or the last digit taken back and
// typed the same, stores nothing twice.
TEST_F(SwimStoreActionTest, AStoredSwimIsStoredAgainOnlyWhenItsTimeIsTypedWholeAgain)
{
    kid = addKid("Ann", "Lee");
    const qint32 winter = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
    const qint32 spring = addMeet("Spring Open", QDate(2024, 4, 20), 1);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        db.execute("DELETE FROM SwimEvents");
        addSwim(kid, winter, 1, 100, 110.0f);
        addSwim(kid, spring, 1, 100, 111.0f);
        ui.clear();
        const std::unique_ptr<UnsavedWork> window = member.open(db, kid);
        window->show();
        auto *meets = control<QListWidget>(*window, member.meetList);
        ASSERT_EQ(meets->count(), 2);
        clickLine(meets, 0);
        settle();
        auto *time = control<QLineEdit>(*window, "txTime");
        typeInto(*time, "31.20");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        ASSERT_EQ(swims(), 3);

        clickLine(meets, 1);
        clickLine(meets, 0);
        settle();
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 3);
        QTest::keyClick(time, Qt::Key_End);
        QTest::keyClick(time, Qt::Key_Backspace);
        QTest::keyClicks(time, "0");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 3);
        EXPECT_FALSE(control<QPushButton>(*window, member.add)->isEnabled());

        // A second swim of the same time (prelims and finals tie), typed whole.
        typeInto(*time, "31.20");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 4);
        EXPECT_EQ(ui.messages(), QStringList());
    }
}

// A time typed for one swimmer and let go is not offered to the next one:
// the window opened for her shows an empty time, and Return stores nothing.
TEST_F(SwimStoreActionTest, ATimeTypedForOneSwimmerIsNotOfferedToTheNext)
{
    kid = addKid("Ann", "Lee");
    const qint32 other = addKid("Bea", "Lee");
    const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
    addSwim(kid, meet, 1, 100, 110.0f);
    addSwim(other, meet, 1, 100, 112.0f);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        ui.clear();
        const std::unique_ptr<UnsavedWork> window = member.open(db, kid);
        window->show();
        clickLine(control<QListWidget>(*window, member.meetList), 0);
        settle();
        auto *time = control<QLineEdit>(*window, "txTime");
        typeInto(*time, "31.20");
        member.forKid(*window, other);
        clickLine(control<QListWidget>(*window, member.meetList), 0);
        settle();
        EXPECT_EQ(time->text(), "");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {other}).toInt(), 1);
        EXPECT_TRUE(window->unsavedWork().isEmpty()) << window->unsavedWork().toStdString();
    }
}

// A time kept only as it would then show: one the divide limit would read
// as typed without its point is refused in words naming it.
TEST_F(SwimStoreActionTest, ATimeThatWouldShowAsAnotherIsRefusedNamingIt)
{
    kid = addKid("Ann", "Lee");
    const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
    addSwim(kid, meet, 1, 100, 110.0f);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        const std::unique_ptr<UnsavedWork> window = member.open(db, kid);
        window->show();
        clickLine(control<QListWidget>(*window, member.meetList), 0);
        settle();
        auto *time = control<QLineEdit>(*window, "txTime");
        for (const QString typed : {"59:59.999", "45:00.00"}) {
            SCOPED_TRACE(typed.toStdString());
            ui.clear();
            typeInto(*time, typed);
            QTest::keyClick(time, Qt::Key_Return);
            settle();
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(ui.messages().first().startsWith("\"" + typed + "\" cannot be kept as typed")) << ui.messages().first().toStdString();
            EXPECT_EQ(swims(), 1);
        }
    }
}

// A stored time corrected by its last digits is another value: Add is on,
// and Return stores it; Add is on exactly when it would store.
TEST_F(SwimStoreActionTest, ATimeCorrectedByItsLastDigitsIsTheNextSwim)
{
    kid = addKid("Ann", "Lee");
    const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        db.execute("DELETE FROM SwimEvents");
        addSwim(kid, meet, 1, 100, 110.0f);
        ui.clear();
        const std::unique_ptr<UnsavedWork> window = openAtFirstMeet(member);
        auto *add = control<QPushButton>(*window, member.add);
        auto *time = control<QLineEdit>(*window, "txTime");
        typeInto(*time, "31.20");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        ASSERT_EQ(swims(), 2);
        EXPECT_FALSE(add->isEnabled());

        QTest::keyClick(time, Qt::Key_End);
        QTest::keyClick(time, Qt::Key_Backspace);
        QTest::keyClick(time, Qt::Key_Backspace);
        settle();
        EXPECT_TRUE(add->isEnabled()) << "31. is not the 31.20 stored";
        QTest::keyClicks(time, "45");
        settle();
        EXPECT_TRUE(add->isEnabled());
        EXPECT_FALSE(window->unsavedWork().isEmpty());
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 3);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ? AND abs(swimtime - 31.45) < 0.001", {kid}).toInt(), 1);
        EXPECT_FALSE(add->isEnabled());
        EXPECT_TRUE(window->unsavedWork().isEmpty()) << window->unsavedWork().toStdString();
        EXPECT_EQ(ui.messages(), QStringList());
    }
}

// A distance typed is one the meet's course has: 1650 free in a short-course
// metres meet is refused in words, and no swim is stored.
TEST_F(SwimStoreActionTest, ADistanceTheMeetsCourseHasNotIsRefused)
{
    kid = addKid("Ann", "Lee");
    const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 3);
    addSwim(kid, meet, 1, 100, 110.0f, 3);
    for (const Member &member : members()) {
        SCOPED_TRACE(member.name);
        ui.clear();
        const std::unique_ptr<UnsavedWork> window = openAtFirstMeet(member);
        typeInto(*control<QLineEdit>(*window, "txDist"), "1650");
        auto *time = control<QLineEdit>(*window, "txTime");
        typeInto(*time, "17:40.00");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(ui.messages(), QStringList("No Free swim in SCM is 1650 long: it is 25, 50, 100, 200, 400, 800 or 1500."));
        EXPECT_EQ(swims(), 1);
        typeInto(*control<QLineEdit>(*window, "txDist"), "1500");
        typeInto(*time, "17:40.00");
        QTest::keyClick(time, Qt::Key_Return);
        settle();
        EXPECT_EQ(swims(), 2);
        db.execute("DELETE FROM SwimEvents WHERE Distance = 1500");
    }
}
