#include "BillingFixture.h"

#include "billing/feetype.h"

class FeeTypes : public BillingFixture
{
protected:
    QStringList squadFees()
    {
        QStringList list;
        const auto rs = db.openRecordset("SELECT * FROM SquadFees ORDER BY SqFeeKey", RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            list << QStringLiteral("%1/%2 %3").arg(rs->value("Squadkey").toInt()).arg(rs->value("FeeKey").toInt())
                        .arg(rs->currency("SqFeeAmt").toString(2));
        return list;
    }
};

TEST_F(FeeTypes, NewDatabaseGetsFourFeesAndAnAmountPerSquadAndFee)
{
    makeTables({"A", "B", "C", "D", "E", "F"});
    const QStringList fees = squadFees();
    ASSERT_EQ(fees.size(), 24);
    EXPECT_EQ(fees.first(), "1/1 1.00");
    EXPECT_EQ(fees[1], "1/2 1.00");
    EXPECT_EQ(fees[4], "2/1 1.00");
    EXPECT_EQ(fees.last(), "6/4 1.00");

    feetype types;
    types.setDB(db);
    types.openTable();
    QStringList names;
    for (; !types.eof(); types.moveNext())
        names << types.getName();
    EXPECT_EQ(names, (QStringList{"USS Fees", "Team Reg Fee", "Team Program Fee", "Y Membership"}));
    EXPECT_EQ(types.getFeeName(1), "USS Fees");
    EXPECT_EQ(types.getFeeName(3), "Team Program Fee");
    EXPECT_EQ(types.getFeeName(5), "");
    EXPECT_EQ(types.count(), 4);
    EXPECT_EQ(types.getName(), "Y Membership"); // count leaves the last row current
}

TEST_F(FeeTypes, NoSquadsNoSquadFees)
{
    makeTables();
    EXPECT_TRUE(squadFees().isEmpty());
    EXPECT_EQ(rows("SELECT count(*) FROM FeeType"), 4);
    EXPECT_THROW(
        {
            feetype again;
            again.setDB(db);
            again.createTable();
        },
        DbError);
}

TEST_F(FeeTypes, AddedNamesFollowTheDefaults)
{
    makeTables();
    feetype types;
    types.setDB(db);
    types.openTable();
    types.addName("Swim-a-thon");
    EXPECT_EQ(types.getFeeName(5), "Swim-a-thon");
}
