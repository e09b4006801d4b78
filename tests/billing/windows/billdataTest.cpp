#include "roster/PrintoutFixture.h"

#include "billing/windows/billdata.h"
#include "support/windows/Settle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace {

class billdataTest : public PrintoutFixture
{
};

// The window left open kept the total it first read after another bill was
// posted.
TEST_F(billdataTest, BillingDataReadsTheSwimmersRowsAgainWhenRowsAreCommitted)
{
    const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
    const qint32 anna = addSwimmer(family, {.nickname = "Anna"});
    post(anna, "65");
    billdata window;
    window.setDB(db);
    window.setKey(anna, "Anna", "Smith");
    auto *total = window.findChild<QLabel *>("Label1");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), "65.00");

    post(anna, "7");
    post(anna, "-40", 2);
    settle();
    EXPECT_EQ(total->text(), "72.00");
    EXPECT_EQ(window.findChild<QTableWidget *>("grid")->rowCount(), 2);

    // The fee type shown stays the one chosen.
    window.findChild<QRadioButton *>("feetype1")->setChecked(true);
    post(anna, "-5", 2);
    settle();
    EXPECT_EQ(total->text(), "-45.00");
}

} // namespace
