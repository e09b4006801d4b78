#include "roster/PrintoutFixture.h"

#include "billing/MeetEntryBilling.h"
#include "billing/windows/Billresults.h"
#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/db/Transaction.h"
#include "support/windows/GrowthCheck.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace {

// One billing run of two entered swimmers, one of them unknown to the club,
// shown in the results while its transaction is open.
class BillresultsTest : public PrintoutFixture
{
protected:
    BillresultsTest()
    {
        Meets meets;
        meets.setDB(db);
        meets.createTable();
        meet.setMeetname("Winter Open");
        auto event = std::make_shared<clsEvents>();
        event->setSex("F");
        event->setMaxage(99);
        event->setDistance(100);
        event->setStroke("Free");
        meet.insertEvent(1, event);
        anna = addSwimmer(addFamily({.lname1 = "Smith", .frname1 = "John"}), {.nickname = "Anna", .lname = "Smith"});
        QDir().mkpath(folders.path("meet"));
        writeFile(folders.path("meet/.ent"), "Anna\r\nSmith\r\nAS\r\nF\r\n150101\r\n" + QByteArray::number(anna) +
                                                 "\r\n10\r\n1\r\n70\r\nY\r\nX\r\n250101\r\n*****\r\n"
                                                 "Zed\r\nNobody\r\nZN\r\nF\r\n150101\r\n9999\r\n10\r\n1\r\n70\r\nY\r\nX\r\n250101\r\n*****\r\n");
        const Currency two = Currency::fromUnits(2);
        EXPECT_TRUE(billing.readEntries(meet, folders.path("meet/x.vs6"), {two, Currency(), Currency(), Currency()}, false));
    }
    std::unique_ptr<Billresults> show()
    {
        auto run = std::make_unique<Transaction>(db);
        billing.post(meet);
        auto results = std::make_unique<Billresults>(db, billing, meet, std::move(run));
        results->setprinters(*pages);
        return results;
    }
    int bills() { return db.scalar("SELECT COUNT(*) FROM Bills").toInt(); }

    Meet meet;
    MeetEntryBilling billing{db};
    qint32 anna = 0;
};

TEST_F(BillresultsTest, SaveKeepsTheChargesAndPrintsTheSummary)
{
    auto results = show();
    const QListWidget *list = results->findChild<QListWidget *>("List1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Anna Smith\t-2.00");
    EXPECT_EQ(list->item(1)->text(), "Zed Nobody\tnot billed: not in the database");
    results->findChild<QCheckBox *>("Printit")->setChecked(true);
    results->findChild<QPushButton *>("CommitIt")->click();
    results.reset();
    EXPECT_EQ(bills(), 1);
    // Only the swimmer billed counts in the totals.
    EXPECT_TRUE(lines().contains("Total billed:|-$2.00"));
}

TEST_F(BillresultsTest, UndoOrClosingOtherwiseLeavesNothing)
{
    auto undone = show();
    undone->findChild<QPushButton *>("Rollit")->click();
    undone.reset();
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Meets").toInt(), 0);
    show().reset(); // the window closed by its close box
    EXPECT_EQ(bills(), 0);
}

} // namespace

TEST_F(BillresultsTest, TheListGrowsWithTheWindow)
{
    const std::unique_ptr<Billresults> results = show();
    EXPECT_EQ(growthFaults(*results, {"List1"}), QStringList());
}
