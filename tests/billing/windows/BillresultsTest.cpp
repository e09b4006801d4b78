#include "roster/PrintoutFixture.h"

#include "billing/MeetEntryBilling.h"
#include "billing/windows/Billresults.h"
#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/db/Transaction.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/CurrencyTestAccess.h"

#include <QCheckBox>
#include <QDir>
#include <QStyleOptionViewItem>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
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
        meet.setMeetDate(QDate(2025, 1, 11));
        auto event = std::make_shared<clsEvents>();
        event->setSex("F");
        event->setMaxage(99);
        event->setDistance(100);
        event->setStroke("Free");
        meet.insertEvent(1, event);
        anna = addSwimmer(addFamily({.lname1 = "Smith", .frname1 = "John"}), {.nickname = "Anna", .lname = "Smith"});
        QDir().mkpath(folders.path("meet"));
        // The entry file as the finalize names it for a club without team initials.
        writeFile(folders.path("meet/~da39a3ee.Ent"), "Anna\r\nSmith\r\nAS\r\nF\r\n150101\r\n" + QByteArray::number(anna) +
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
    // Names and amounts in columns of their own, the amounts right-aligned
    // and never cut.
    const QTableWidget *list = results->findChild<QTableWidget *>("List1");
    ASSERT_EQ(list->rowCount(), 2);
    const auto row = [&](int r) { return list->item(r, 0)->text() + "|" + list->item(r, 1)->text(); };
    EXPECT_EQ(row(0), "Anna Smith|-2.00");
    EXPECT_EQ(row(1), "Zed Nobody|not billed: not in the database");
    EXPECT_TRUE(list->item(0, 1)->textAlignment() & Qt::AlignRight);
    results->show();
    keepScreenshot(*results);
    EXPECT_GE(list->columnWidth(1), list->horizontalHeader()->sectionSizeHint(1));
    for (int r = 0; r < list->rowCount(); ++r)
        EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(list->item(r, 1)->text())) << r;
    results->findChild<QCheckBox *>("Printit")->setChecked(true);
    results->findChild<QPushButton *>("CommitIt")->click();
    results.reset();
    EXPECT_EQ(bills(), 1);
    // Only the swimmer billed counts in the totals.
    EXPECT_TRUE(lines().contains("Total billed:|-$2.00"));
    // The first row starts at the margin as every other line does.
    EXPECT_EQ(printed(" 1").from.x(), printed("Total billed:").from.x());
}

// Esc and the close box ask first, default No: No keeps the run open and the
// window shown; Yes takes the charges back before the window goes.
TEST_F(BillresultsTest, UndoOrClosingOtherwiseLeavesNothing)
{
    auto undone = show();
    undone->findChild<QPushButton *>("Rollit")->click();
    undone.reset();
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Meets").toInt(), 0);
    show().reset(); // the window gone without being closed
    EXPECT_EQ(bills(), 0);

    const QString question = "The charges of this billing run have not been saved.\rClose the window and undo them?";
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "the close box");
        auto closed = show();
        closed->show();
        const auto close = [&] { byEsc ? QTest::keyClick(closed.get(), Qt::Key_Escape) : void(closed->close()); };
        ui.clear();
        ui.answerNo();
        close();
        ASSERT_EQ(ui.questions(), QStringList{question});
        EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
        EXPECT_TRUE(closed->isVisible());
        EXPECT_EQ(bills(), 1);
        ui.answerYes();
        close();
        EXPECT_FALSE(closed->isVisible());
        EXPECT_EQ(bills(), 0) << "taken back before the window is gone";
    }
}

} // namespace

TEST_F(BillresultsTest, TheListGrowsWithTheWindow)
{
    const std::unique_ptr<Billresults> results = show();
    EXPECT_EQ(growthFaults(*results, {"List1"}), QStringList());
}

TEST_F(BillresultsTest, EveryButtonHasItsOwnAccessKey)
{
    ui.answerYes(); // the check closes the window, its run taken back
    EXPECT_EQ(accessKeyFaults(*show()), QStringList());
}

// A swimmer's charge shows whole, up to the widest amount a price can give.
TEST_F(BillresultsTest, EveryChargeShowsWholeAtTheFirstSize)
{
    const Currency widest = *CurrencyTestAccess::fromString("999999.99");
    ASSERT_TRUE(billing.readEntries(meet, folders.path("meet/x.vs6"), {widest, widest, Currency(), Currency()}, false));
    const std::unique_ptr<Billresults> results = show();
    results->show();
    keepScreenshot(*results);
    auto *list = results->findChild<QTableWidget *>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->rowCount(), 0);
    EXPECT_EQ(list->item(0, 1)->text(), "-1999999.98"); // a charge
    QStyleOptionViewItem cell;
    cell.initFrom(list->viewport());
    cell.font = list->font();
    int widths = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        widths += list->columnWidth(c);
    EXPECT_LE(widths, list->viewport()->width());
    for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_GE(list->columnWidth(1), list->itemDelegate()->sizeHint(cell, list->model()->index(row, 1)).width()) << row;
}
