#include "roster/PrintoutFixture.h"

#include "billing/windows/Paybills.h"
#include "foundation/Setupdata.h"
#include "platform/db/Recordset.h"
#include "roster/Parents.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

class PaybillsTest : public PrintoutFixture
{
protected:
    PaybillsTest()
    {
        smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        anna = addSwimmer(smith, {.nickname = "Anna"});
        bob = addSwimmer(smith, {.nickname = "Bob"});
        families.setDB(db);
        families.openTable();
        families.find(smith);
        window.setDB(db);
        window.setprinters(*pages);
        window.setParents(families);
    }
    template <typename W>
    W *child(const char *name)
    {
        W *w = window.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void post(const char *desc, const char *amount, const char *sign, const char *payType, const char *feeType)
    {
        child<QLineEdit>("Desc")->setText(desc);
        child<QLineEdit>("Amt")->setText(amount);
        child<QRadioButton>(sign)->setChecked(true);
        child<QRadioButton>(payType)->setChecked(true);
        child<QRadioButton>(feeType)->setChecked(true);
        child<QPushButton>("Postbill")->click();
    }

    qint32 smith = 0, anna = 0, bob = 0;
    Parents families;
    Paybills window;
};

TEST_F(PaybillsTest, PostsChargesAndDepositsAndShowsTheFeeTypesRows)
{
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), ".00");
    EXPECT_EQ(child<QListWidget>("kidlist")->count(), 2);
    child<QListWidget>("kidlist")->setCurrentRow(1);
    post("Swim meet", "25", "Charge", "payType3", "feetype0");
    post("Check 12", "12.5abc", "deposit", "payType0", "feetype0");
    post("Program", "40", "Charge", "payType3", "feetype1");
    const auto rows = db.openRecordset("SELECT KidKey, BillType, PayType, BillAmt FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    QStringList stored;
    for (; !rows->eof(); rows->moveNext())
        stored << QString("%1 %2 %3 %4").arg(rows->value(0).toInt()).arg(rows->value(1).toInt()).arg(rows->value(2).toInt()).arg(
                      rows->currency("BillAmt").toString(2));
    EXPECT_EQ(stored, QStringList({QString("%1 1 4 -25.00").arg(bob), QString("%1 1 1 12.50").arg(bob), QString("%1 2 4 -40.00").arg(bob)}));
    // Program fee is shown now: one row.
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-40.00");
    child<QRadioButton>("feetype0")->setChecked(true);
    const QTableWidget *grid = child<QTableWidget>("grid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Bob");
    EXPECT_EQ(grid->item(1, 0)->text(), "deposit");
    EXPECT_EQ(child<QLineEdit>("billSum")->text(), "-12.50");
}

// Empty fields posted a deposit of 0.00 that then printed on the statement.
TEST_F(PaybillsTest, PostingWithoutAnAmountPostsNothingAndSaysWhatIsMissing)
{
    for (const char *amount : {" ", "", "abc", "0", "0.00"}) {
        SCOPED_TRACE(amount);
        ui.clear();
        post("", amount, "deposit", "payType0", "feetype0");
        EXPECT_EQ(ui.messages(), QStringList({"Type the amount of the bill: nothing was posted."}));
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills").toInt(), 0);
    EXPECT_EQ(child<QTableWidget>("grid")->rowCount(), 0);
}

TEST_F(PaybillsTest, PrintsTheStatementWithTheMessageAndKeepsTheMessage)
{
    window.findChild<QWidget *>("txMessage")->setProperty("plainText", "Dues by March");
    child<QPushButton>("printStatement")->click();
    EXPECT_TRUE(texts().contains("Dues by March"));
    EXPECT_TRUE(texts().contains("Meet entry funds on deposit:"));
    EXPECT_EQ(Setupdata().getBillingMessage(), "Dues by March");
}

} // namespace
