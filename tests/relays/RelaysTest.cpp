/*
 * Tests how Relays and RelayKid store relay results. It checks the columns and indexes of new
 * tables, and the 62-to-63 upgrade that adds Meetkey to an older Relays table. It checks which
 * times AddRelay stores and under what team letter, that keys past 16 bits are kept in both
 * tables, and the age groups read back from stored relays. The add helper stores a girls' 200 free
 * relay (stroke 6, course 1) for ages 11-12 at meet 7 unless told otherwise.
 */
#include "relays/RelayKid.h"
#include "relays/Relays.h"

#include "platform/db/DbError.h"
#include "support/ClubLayouts.h"

class RelayResults : public ClubDbTest
{
protected:
    void SetUp() override
    {
        ClubDbTest::SetUp();
        relays.setDB(db);
        legs.setDB(db);
    }

    qint32 add(const QString &name, float time, qint16 minage = 11, qint16 maxage = 12, qint32 meetKey = 7)
    {
        return relays.AddRelay(name, minage, maxage, false, "F", 1, 6, 200, time, meetKey);
    }

    Relays relays;
    RelayKid legs;
};

TEST_F(RelayResults, ANewTableHasTheMeetKeyLastAndTheLegsTableItsFiveColumns)
{
    relays.createTable();
    layouts::expectLayout(db, "Relays", layouts::relays());
    EXPECT_EQ(layouts::indexNames(db, "Relays"), QStringList({"relaykey*", "relayName", "courseKey", "SwimTime"}));
    legs.createTable();
    layouts::expectLayout(db, "RelayKid", {layouts::key("relayKidKey"), layouts::of("Eventkey", FieldType::Long),
                                           layouts::of("KidKey", FieldType::Long), layouts::of("SwimTime", FieldType::Single),
                                           layouts::of("LegNumber", FieldType::Integer)});
    EXPECT_EQ(layouts::indexNames(db, "RelayKid"), QStringList({"relaykidkey*"}));
    // The two tables are created with no relation between them.
    EXPECT_TRUE(db.relations().isEmpty());
}

TEST_F(RelayResults, TheUpgradeSetsMeetOneInStoredRowsAndFailsASecondTime)
{
    layouts::build(db, "Relays", layouts::relays(), layouts::oldRelayColumns);
    db.execute("INSERT INTO Relays (relayName) VALUES ('A'), ('B')");
    // The upgrade gives both existing rows Meetkey 1. A second run on the upgraded table throws
    // DbError.
    relays.upgrade62_63();
    layouts::expectLayout(db, "Relays", layouts::relays());
    EXPECT_EQ(column("Relays", "Meetkey"), QVariantList({1, 1}));
    EXPECT_THROW(relays.upgrade62_63(), DbError);
}

TEST_F(RelayResults, OnlySwumTimesAreStoredUnderTheTeamLetter)
{
    relays.createTable();
    struct Case { const char *name; float time; const char *stored; };
    // Times of 0, below 0, or 10000 and up are not stored, and AddRelay returns 0 for them.
    // 9959.99 is the largest time here that is kept. The name is cut to its first non-blank letter
    // in upper case: " b" becomes B, "cde" becomes C, and an empty name stays empty.
    const Case cases[] = {
        {"A", 0, nullptr}, {"A", -1, nullptr}, {"A", 10000, nullptr}, {"A", 20000, nullptr}, {"A", 30000, nullptr},
        {"A", 9959.99f, "A"}, {" b", 210.5f, "B"}, {"cde", 1, "C"}, {"", 150, ""},
    };
    QVariantList expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.time);
        const qint32 key = add(c.name, c.time);
        EXPECT_EQ(key == 0, c.stored == nullptr);
        if (c.stored)
            expected << QString(c.stored);
    }
    EXPECT_EQ(column("Relays", "relayName"), expected);
    // The first stored row is the 9959.99 swim, and its time reads back without rounding.
    EXPECT_EQ(column("Relays", "SwimTime").first(), 9959.99f);
}

TEST_F(RelayResults, MeetAndSwimmerKeysPast16BitsAreKept)
{
    relays.createTable();
    legs.createTable();
    // With key 39999 already taken, the new relay gets 40000, which is above 32767, the largest
    // value 16 bits can hold.
    db.execute("INSERT INTO Relays (relayKey) VALUES (39999)");
    const qint32 key = add("A", 230.1f, 11, 12, 40000);
    EXPECT_EQ(key, 40000);
    for (qint16 leg = 1; leg <= 2; ++leg)
        legs.addSwimmer(key, 40000 + leg, leg);

    EXPECT_EQ(db.scalar("SELECT Meetkey FROM Relays WHERE relayKey = 40000"), 40000);
    EXPECT_EQ(column("RelayKid", "Eventkey"), QVariantList({40000, 40000}));
    EXPECT_EQ(column("RelayKid", "KidKey"), QVariantList({40001, 40002}));
    EXPECT_EQ(column("RelayKid", "LegNumber"), QVariantList({1, 2}));
    // addSwimmer stores the relay key, kid key and leg number, but no leg time.
    EXPECT_EQ(column("RelayKid", "SwimTime"), QVariantList({QVariant(), QVariant()}));
}

TEST_F(RelayResults, AgeGroupsAreTheDistinctAgePairsInOrder)
{
    relays.createTable();
    // An empty table gives no age groups.
    EXPECT_TRUE(relays.getRelayAges().isEmpty());
    add("A", 200, 11, 12);
    for (int i = 0; i < 3; ++i)
        add("A", 200, 0, 10);
    add("B", 200, 0, 8);
    QStringList ages;
    for (const AgeGroup &group : relays.getRelayAges())
        ages << QString("%1-%2").arg(group.minage()).arg(group.maxage());
    // The three 0-10 rows make one group. The groups come back in age order, 0-8 before 0-10
    // before 11-12.
    EXPECT_EQ(ages, QStringList({"0-8", "0-10", "11-12"}));
}
