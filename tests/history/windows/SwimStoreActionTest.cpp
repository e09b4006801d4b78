#include "history/HistoryDb.h"

#include "history/windows/EnterResults.h"
#include "history/windows/showMeets.h"
#include "support/ScriptedUi.h"
#include "support/windows/Controls.h"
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
             }},
            {"Times by meet", "meetList", "AddStroke",
             [](Database &db, qint32 kid) {
                 auto window = std::make_unique<showMeets>();
                 window->setDB(db);
                 window->setKidkey(kid);
                 return std::unique_ptr<UnsavedWork>(std::move(window));
             }},
        };
    }
    qint64 swims() { return db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {kid}).toLongLong(); }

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
