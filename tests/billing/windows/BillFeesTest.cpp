#include "roster/PrintoutFixture.h"

#include "billing/windows/BillFees.h"
#include "platform/db/Currency.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"
#include "support/CurrencyTestAccess.h"
#include "support/PlainConnection.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

class BillFeesTest : public PrintoutFixture
{
};

// The squad amounts needed a scroll bar at the window's first size.
TEST_F(BillFeesTest, TheSquadAmountsFitTheGridAsItFirstShows)
{
    db.execute("UPDATE SquadFees SET SqFeeAmt = ?", {QVariant::fromValue(Currency::fromUnits(1250))});
    BillFees window;
    window.setDB(db);
    window.show();
    keepScreenshot(window);
    auto *grid = window.findChild<QTableWidget *>("SquadGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->rowCount(), 0);
    EXPECT_EQ(grid->item(0, 1)->text(), "1250.00");
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    for (int column = 0; column < 2; ++column) {
        EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)) << column;
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(grid->item(row, column)->text())) << column;
    }
}

// Posting said nothing, and a second click charged everyone again.
TEST_F(BillFeesTest, SaysWhatWasPostedAndAsksBeforePostingTheSameFeeAgainToday)
{
    const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
    for (const char *name : {"Ann", "Bea", "Cy"})
        addSwimmer(family, {.nickname = name, .squad = 1});
    addSwimmer(family, {.nickname = "Old", .squad = 1, .active = false});
    db.execute("UPDATE SquadFees SET SqFeeAmt = ? WHERE FeeKey = 2", {QVariant::fromValue(*CurrencyTestAccess::fromString("317.21"))});
    BillFees window;
    window.setDB(db);
    window.show();
    window.findChild<QListWidget *>("fee_type")->setCurrentRow(1);
    auto *bill = window.findChild<QPushButton *>("Billthem");
    const auto charges = [this] { return db.scalar("SELECT count(*) FROM Bills").toInt(); };

    bill->click();
    settle();
    EXPECT_EQ(ui.messages().value(0), "Choose the squads to bill.");
    EXPECT_EQ(charges(), 0);

    window.findChild<QListWidget *>("squadlist")->item(0)->setSelected(true);
    bill->click();
    settle();
    EXPECT_EQ(ui.messages().value(1), "Posted 3 charges of Team Reg Fee, $951.63 in all.");
    EXPECT_TRUE(ui.questions().isEmpty());
    ASSERT_EQ(charges(), 3);

    ui.answerNo();
    bill->click();
    settle();
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(ui.questions()[0], "Team Reg Fee was already posted today to 3 of the swimmers of these squads.\nPost it again?");
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(charges(), 3);
    ui.answerYes();
    bill->click();
    settle();
    EXPECT_EQ(charges(), 6);
    EXPECT_EQ(ui.messages().size(), 3);
    EXPECT_TRUE(window.isVisible());
}

// Nothing posted is told by the reasons that hold: a squad without an
// amount is never said to have no active swimmers.
TEST_F(BillFeesTest, NothingPostedNamesEachSquadByItsOwnReason)
{
    const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
    addSwimmer(family, {.nickname = "Ann", .squad = 1});
    db.execute("UPDATE SquadFees SET SqFeeAmt = NULL WHERE FeeKey = 2 AND Squadkey = 1");
    db.execute("UPDATE SquadFees SET SqFeeAmt = ? WHERE FeeKey = 2 AND Squadkey <> 1", {QVariant::fromValue(Currency::fromUnits(35))});
    const QString noAmount = "No amount of Team Reg Fee is set for: Gold. Those squads were not billed: type their "
                             "amounts under \"Bill amt\" beside their names, then bill them.";
    struct Case { QList<int> rows; QString said; };
    const Case cases[] = {
        {{0}, "No charges were posted.\n" + noAmount},
        {{0, 1}, "No charges were posted: no active swimmer is in Silver.\n" + noAmount},
        {{1}, "No charges were posted: the squads billed have no active swimmers."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        BillFees window;
        window.setDB(db);
        window.show();
        window.findChild<QListWidget *>("fee_type")->setCurrentRow(1);
        for (const int row : c.rows)
            window.findChild<QListWidget *>("squadlist")->item(row)->setSelected(true);
        ui.clear();
        window.findChild<QPushButton *>("Billthem")->click();
        settle();
        EXPECT_EQ(ui.messages(), QStringList({c.said}));
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Bills").toInt(), 0);
}

// 35.555 typed in the grid was stored and charged to every swimmer, and the
// message showed "$106.665".
TEST_F(BillFeesTest, AmountsFinerThanACentAreStoredBilledAndShownInWholeCents)
{
    const qint32 family = addFamily({.lname1 = "Huang", .frname1 = "Li"});
    for (const char *name : {"Ann", "Bea", "Cy"})
        addSwimmer(family, {.nickname = name, .squad = 1});
    const auto stored = [this] {
        return Currency::fromStored(db.scalar("SELECT SqFeeAmt FROM SquadFees WHERE FeeKey = 2 AND Squadkey = 1")).toString(4);
    };
    // Stored so by an earlier version: billed and shown in cents all the same.
    PlainConnection earlier(db.path());
    earlier.ignoreChecks();
    ASSERT_EQ(earlier.run("UPDATE SquadFees SET SqFeeAmt = 355550 WHERE FeeKey = 2"), "done");
    BillFees window;
    window.setDB(db);
    window.show();
    window.findChild<QListWidget *>("fee_type")->setCurrentRow(1);
    auto *grid = window.findChild<QTableWidget *>("SquadGrid");
    EXPECT_EQ(grid->item(0, 1)->text(), "35.56");
    window.findChild<QListWidget *>("squadlist")->item(0)->setSelected(true);
    window.findChild<QPushButton *>("Billthem")->click();
    settle();
    EXPECT_EQ(ui.messages().value(0), "Posted 3 charges of Team Reg Fee, $106.68 in all.");

    struct Case { const char *typed, *cents; };
    for (const Case &c : {Case{"35.555", "35.5600"}, Case{"0.005", "0.0100"}, Case{"20.004", "20.0000"}, Case{"1,250", "1250.0000"},
                          Case{"12.5", "12.5000"}}) {
        SCOPED_TRACE(c.typed);
        typeIntoCell(*grid, 0, 1, c.typed);
        EXPECT_EQ(stored(), c.cents);
        EXPECT_EQ(grid->item(0, 1)->text(), QString(c.cents).chopped(2));
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills WHERE BillAmt = ?", {QVariant::fromValue(*CurrencyTestAccess::fromString("-35.56"))}).toInt(), 3);
    EXPECT_EQ(ui.messages().size(), 1);
    // What the amount reader refuses, the grid refuses with its words.
    // A refused text stays open in its cell, to be mended; Esc drops it.
    const auto dropOpenCell = [grid] {
        QLineEdit *open = openCellBox(*grid);
        const QString held = open ? open->text() : QString();
        if (open)
            QTest::keyClick(open, Qt::Key_Escape);
        settle();
        return held;
    };
    typeIntoCell(*grid, 0, 1, "1,000,000");
    EXPECT_EQ(stored(), "12.5000");
    EXPECT_EQ(dropOpenCell(), "1,000,000");
    EXPECT_EQ(grid->item(0, 1)->text(), "12.50");
    EXPECT_EQ(ui.messages().value(1), "\"1,000,000\" is beyond 999,999.99, the largest amount the program takes: the amount stays as it "
                                        "was.");
    // A fee is never below zero: -0.01 was stored and billed as a deposit.
    typeIntoCell(*grid, 0, 1, "-0.01");
    EXPECT_EQ(stored(), "12.5000");
    EXPECT_EQ(dropOpenCell(), "-0.01");
    EXPECT_EQ(ui.messages().value(2), "\"-0.01\" is below zero, and a price or fee is 0.00 or more: the amount stays as it was.");

    // Typed in the cell's editor and refused: the cell goes back, and the
    // grid keeps the rows its editor closes on (Qt warned of an editor that
    // did not belong to the view).
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        warnings << text;
    });
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    auto *editor = grid->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    typeInto(*editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings, QStringList());
    EXPECT_EQ(ui.messages().size(), 4);
    EXPECT_EQ(grid->item(0, 1)->text(), "12.50");
    EXPECT_EQ(stored(), "12.5000");
}

// An amount still being typed when the window goes is stored for its squad,
// as Return would, nothing asked.
TEST_F(BillFeesTest, AnAmountStillBeingTypedAtCloseIsStored)
{
    BillFees window;
    window.setDB(db);
    window.show();
    window.findChild<QListWidget *>("fee_type")->setCurrentRow(1);
    auto *grid = window.findChild<QTableWidget *>("SquadGrid");
    ASSERT_GT(grid->rowCount(), 0);
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->model()->index(0, 1)));
    ASSERT_NE(editor, nullptr);
    typeInto(*editor, "12.5");
    window.close();
    settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_EQ(Currency::fromStored(db.scalar("SELECT SqFeeAmt FROM SquadFees WHERE FeeKey = 2 AND Squadkey = 1")).toString(2),
              "12.50");
}

} // namespace
