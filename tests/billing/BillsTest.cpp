#include "BillingFixture.h"

#include "billing/LedgerBalances.h"
#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "roster/Parents.h"
#include "platform/db/Currency.h"

class Ledger : public BillingFixture
{
protected:
    void SetUp() override
    {
        BillingFixture::SetUp();
        makeTables({"Gold"});
        smiths = RosterTables::addFamily(db, "Smith", "John");
        jones = RosterTables::addFamily(db, "Jones", "Jim");
        zoe = RosterTables::addKid(db, smiths, "Zoe");
        amy = RosterTables::addKid(db, smiths, "Amy");
        cal = RosterTables::addKid(db, jones, "Cal");
        ledger.setDB(db);
    }

    QStringList balanceRows()
    {
        QStringList list;
        Recordset *rs = ledger.balanceRows();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            list << rs->value("Frname").toString() + " " + rs->value("Desc").toString();
        return list;
    }

    qint32 smiths = 0, jones = 0, zoe = 0, amy = 0, cal = 0;
    Bills ledger;
};

TEST_F(Ledger, ThousandDimesMakeExactlyAHundred)
{
    db.beginTrans();
    for (int i = 0; i < 1000; ++i)
        post(i % 2 ? zoe : amy, 1, "0.10");
    db.commitTrans();
    EXPECT_EQ(ledger.getUSSBalance(smiths, true), money("100.00"));
    ledger.setFeeType(1);
    ledger.findBills(smiths);
    EXPECT_EQ(ledger.billTotal(), money("100.00"));
}

TEST_F(Ledger, BalanceIsTheFamilyAccountAlone)
{
    post(zoe, 1, "-25.50", QDate(2024, 3, 1), "Meet");
    post(amy, 1, "10", QDate(2024, 1, 1), "Check");
    post(amy, 2, "-35", QDate(2024, 2, 1), "Reg");
    post(cal, 1, "-99", QDate(2024, 1, 5), "Other family");
    EXPECT_EQ(ledger.getUSSBalance(smiths, true), money("-15.50"));
    // Every bill of the family is kept for the statement, at its first row.
    EXPECT_EQ(ledger.balanceRows()->value("Desc"), QVariant("Check"));
    EXPECT_EQ(balanceRows(), (QStringList{"Amy Check", "Amy Reg", "Zoe Meet"}));
    ledger.getUSSBalance(smiths, false);
    EXPECT_EQ(balanceRows(), (QStringList{"Amy Check", "Amy Reg", "Zoe Meet"}));
    post(zoe, 1, "1", QDate(2023, 1, 1), "Early");
    ledger.getUSSBalance(smiths, false);
    EXPECT_EQ(balanceRows(), (QStringList{"Amy Check", "Amy Reg", "Zoe Early", "Zoe Meet"}));
    EXPECT_EQ(ledger.getUSSBalance(smiths, true), money("-14.50"));
    EXPECT_EQ(balanceRows().first(), "Zoe Early");
}

TEST_F(Ledger, FamilyWithoutAccountRows)
{
    EXPECT_EQ(ledger.balanceRows(), nullptr); // before any balance query
    EXPECT_EQ(ledger.getUSSBalance(jones, true), Currency());
    EXPECT_TRUE(ledger.balanceRows()->eof());
    post(cal, 2, "-35");
    post(cal, 4, "-20");
    EXPECT_EQ(ledger.getUSSBalance(jones, true), Currency());
    EXPECT_EQ(balanceRows().size(), 2);
    ledger.closeBalanceRows();
    EXPECT_EQ(ledger.balanceRows(), nullptr);
}

TEST_F(Ledger, EveryFamilysBalanceInOnePassMatchesEachFamilysOwn)
{
    const qint32 browns = RosterTables::addFamily(db, "Brown", "Dee"); // no swimmers
    post(zoe, 1, "-25.50");
    post(amy, 1, "10");
    post(amy, 2, "-35"); // another fee type
    post(cal, 4, "-99");
    post(cal, 1, "0.10");
    LedgerBalances balances(db);
    const QHash<qint32, Currency> all = balances.allBalances();
    EXPECT_EQ(all, (QHash<qint32, Currency>{{smiths, money("-15.50")}, {jones, money("0.10")}}));
    for (const qint32 family : {smiths, jones, browns}) {
        EXPECT_EQ(balances.balance(family), all.value(family)) << family;
        EXPECT_EQ(balances.balance(family), ledger.getUSSBalance(family, true)) << family;
    }
}

TEST_F(Ledger, AllBalancesByFeeType)
{
    post(zoe, 1, "-10");
    post(amy, 2, "-35.25");
    post(amy, 3, "5");
    post(zoe, 4, "-1.10");
    post(zoe, 4, "-1.10");
    std::map<qint32, Currency> expected = {{1, money("-10")}, {2, money("-35.25")}, {3, money("5")}, {4, money("-2.20")}};
    EXPECT_EQ(ledger.getAllBalances(smiths), expected);
    post(zoe, 0, "-1000"); // an older layout's rows count in none
    EXPECT_EQ(ledger.getAllBalances(smiths), expected);
    post(zoe, 5, "-12.50"); // a fee type added in the settings counts
    expected[5] = money("-12.50");
    EXPECT_EQ(ledger.getAllBalances(smiths), expected);
}

TEST_F(Ledger, CurrentFeeTypeIsSharedByEveryLedger)
{
    post(zoe, 0, "-1", QDate(2024, 1, 1), "Old");
    post(zoe, 1, "-2", QDate(2024, 1, 2), "Account");
    post(amy, 2, "-3", QDate(2024, 1, 3), "Reg");
    post(amy, 2, "-4", QDate(2024, 1, 1), "Reg early");
    Bills other;
    other.setDB(db);
    other.setFeeType(2);
    EXPECT_EQ(Bills::currentFeeType(), 2);
    ledger.findBills(smiths);
    EXPECT_EQ(ledger.billTotal(), money("-7"));
    ledger.MoveFirst();
    EXPECT_EQ(ledger.Desc(), "Reg early"); // oldest first
    EXPECT_EQ(ledger.fname(), "Amy");
    EXPECT_EQ(ledger.PostDate(), QDate(2024, 1, 1));

    ledger.setFeeType(0);
    EXPECT_THROW(ledger.billTotal(), DbError); // setting the fee type closed the selection
    ledger.findBills(smiths);
    EXPECT_EQ(ledger.billTotal(), money("-1"));
    ledger.closeBills();
    EXPECT_THROW(ledger.closeBills(), DbError);
}

TEST_F(Ledger, CompressionCarriesEachBalanceForward)
{
    // What the bill compression does for each family and fee type.
    post(amy, 1, "-30", QDate(2024, 2, 1));
    post(zoe, 1, "-20", QDate(2024, 1, 1));
    post(zoe, 1, "12.25", QDate(2024, 3, 1));
    post(amy, 3, "-5", QDate(2024, 1, 1));
    post(amy, 3, "5", QDate(2024, 1, 2));
    post(cal, 1, "-7", QDate(2024, 1, 1));
    for (qint16 type = 1; type <= 4; ++type) {
        const Currency total = ledger.getTotals(smiths, type);
        const qint32 first = ledger.getFirstkidkey();
        ledger.deleteBills();
        ledger.addNewBill(first, type, "Brought fwd", total);
    }
    ledger.closeBills();

    const auto rs = db.openRecordset("SELECT KidKey, BillType, BillAmt, Desc, Postdate FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    QStringList left;
    for (; !rs->eof(); rs->moveNext())
        left << QStringLiteral("%1 %2 %3 %4").arg(rs->value("KidKey").toInt()).arg(rs->value("BillType").toInt())
                    .arg(rs->currency("BillAmt").toString(2), rs->value("Desc").toString());
    EXPECT_EQ(left, (QStringList{QStringLiteral("%1 1 -7.00 Fee").arg(cal), QStringLiteral("%1 1 -37.75 Brought fwd").arg(zoe),
                                 QStringLiteral("%1 3 0.00 Brought fwd").arg(amy)}));
    EXPECT_EQ(rows("SELECT count(*) FROM Bills WHERE Postdate = ?", {QDate::currentDate()}), 2);
    EXPECT_EQ(ledger.getTotals(smiths, 2), Currency());
    EXPECT_EQ(ledger.getFirstkidkey(), 0);
}

TEST_F(Ledger, PostingOnTheCurrentFamily)
{
    ledger.setParents(smiths);
    ledger.setFeeType(3);
    ledger.openNewBills();
    ledger.addNew();
    EXPECT_EQ(ledger.Desc(), "foo");
    ledger.setKidkey(amy);
    ledger.setDesc("O'Brien's \"relay\" fee");
    ledger.setBillamt(-money("25.50"));
    ledger.setPayType(4);
    ledger.update();

    ledger.addNew(); // without a swimmer the row would go on the family's key
    ledger.set_FeeType(1);
    ledger.setKidkey(zoe);
    ledger.setBillamt(money("0.1"));
    ledger.update();
    EXPECT_EQ(Bills::currentFeeType(), 1);

    const auto rs = db.openRecordset("SELECT * FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
    EXPECT_EQ(rs->value("KidKey").toInt(), amy);
    EXPECT_EQ(rs->value("BillType").toInt(), 3);
    EXPECT_EQ(rs->value("Desc").toString(), "O'Brien's \"relay\" fee");
    EXPECT_EQ(rs->currency("BillAmt"), money("-25.50"));
    EXPECT_EQ(rs->value("PayType").toInt(), 4);
    EXPECT_EQ(rs->value("Postdate").toDate(), QDate::currentDate());
    EXPECT_TRUE(rs->value("MeetKey").isNull());
    rs->moveNext();
    EXPECT_EQ(rs->value("BillType").toInt(), 1);
    EXPECT_EQ(rs->value("Desc").toString(), "foo");
}

TEST_F(Ledger, AddNewBillSkipsKeysBelowOne)
{
    ledger.openAllBills();
    ledger.addNewBill(0, 1, "Brought fwd", money("5"));
    ledger.addNewBill(-3, 1, "Brought fwd", money("5"));
    EXPECT_EQ(rows("SELECT count(*) FROM Bills"), 0);
    EXPECT_THROW(ledger.addNewBill(999, 1, "No such swimmer", money("5")), DbError); // the relation refuses it
    EXPECT_EQ(rows("SELECT count(*) FROM Bills"), 0);
}

TEST_F(Ledger, FixBillsTurnsTypeZeroIntoOne)
{
    for (int type : {0, 1, 2, 3, 4, 0})
        post(zoe, type, "-1");
    db.execute("INSERT INTO Bills (KidKey, BillAmt) VALUES (?, ?)", {zoe, QVariant::fromValue(Currency::fromUnits(1))}); // no type at all stays so
    ledger.fixBills();
    EXPECT_EQ(db.scalar("SELECT group_concat(coalesce(BillType, 'none'), ' ') FROM (SELECT BillType FROM Bills ORDER BY BillKey)").toString(),
              "1 1 2 3 4 1 none");
}

TEST_F(Ledger, TablesAsCreated)
{
    const TableDef bills = db.tableDef("Bills");
    QStringList fields;
    for (const FieldDef &f : bills.fields)
        fields << f.name;
    EXPECT_EQ(fields, (QStringList{"BillKey", "KidKey", "BillType", "Postdate", "Desc", "BillAmt", "PayType", "MeetKey"}));
    EXPECT_EQ(bills.field("Desc").size, 50);
    EXPECT_EQ(bills.field("BillAmt").type, FieldType::Currency);
    EXPECT_TRUE(bills.index("BillKey").primary);
    EXPECT_FALSE(bills.index("KidKey").unique);
    EXPECT_TRUE(db.tableDef("PayMethod").indexes.isEmpty());
    EXPECT_EQ(ledger.getTableName(), "Bills");
}

TEST_F(Ledger, MeetEntryChargeFindsOrAddsTheMeet)
{
    Meets meets;
    meets.setDB(db);
    meets.createTable();
    db.execute("INSERT INTO Kids (KidKey, ParentKey, Frname) VALUES (40000, ?, 'Big')", {jones});
    Meet meet, fee;
    for (Meet *m : {&meet, &fee}) {
        m->setMeetname("Winter Open");
        m->setMeetDate(QDate(2024, 2, 3));
        m->setLocation("Y Pool");
        m->setCourse("SCM");
    }
    fee.setMeetname("USS FEE 2024");

    // Without a recordset opened for it the charge fails, and adds no meet.
    EXPECT_THROW(ledger.billkid(zoe, money("-12.5"), meet, 1), DbError);
    EXPECT_EQ(rows("SELECT count(*) FROM Meets"), 0);

    ledger.openAllBills();
    ledger.billkid(40000, money("-12345.67"), meet, 1);
    ledger.billkid(zoe, money("-7"), meet, 3);
    ledger.billkid(777, money("-1"), meet, 1); // no such swimmer: nothing, and no meet
    ledger.billkid(amy, money("-30"), fee, 1);

    EXPECT_EQ(rows("SELECT count(*) FROM Meets"), 1);
    const qint32 meetKey = rows("SELECT Meetkey FROM Meets WHERE MeetName = 'Winter Open'");
    const std::unique_ptr<Recordset> all = db.openRecordset("SELECT * FROM Bills ORDER BY BillKey");
    Recordset *charges = all.get();
    const QList<std::tuple<qint32, QString, qint32, qint32, QString>> expected = {
        {40000, "Winter Open", meetKey, 1, "-12345.67"}, {zoe, "Winter Open", meetKey, 3, "-7"}, {amy, "USS FEE 2024", 0, 1, "-30"}};
    for (const auto &[kid, desc, key, type, amount] : expected) {
        ASSERT_FALSE(charges->eof());
        EXPECT_EQ(charges->value("KidKey").toInt(), kid);
        EXPECT_EQ(charges->value("Desc").toString(), desc);
        EXPECT_EQ(charges->value("MeetKey").toInt(), key);
        EXPECT_EQ(charges->value("BillType").toInt(), type);
        EXPECT_EQ(charges->currency("BillAmt"), money(amount.toLatin1().constData())) << kid;
        EXPECT_EQ(charges->value("Postdate").toDate(), QDate::currentDate());
        EXPECT_TRUE(charges->value("PayType").isNull());
        charges->moveNext();
    }
    EXPECT_TRUE(charges->eof());

    // A meet name longer than the column is cut to its 50 characters.
    meet.setMeetname(QString(60, u'x'));
    ledger.billkid(zoe, money("-1"), meet, 1);
    EXPECT_EQ(db.scalar("SELECT Desc FROM Bills ORDER BY BillKey DESC LIMIT 1").toString(), QString(50, u'x'));
}
