/*
 * Tests RelayTimes' queries and edits over stored relays. The tables are built by
 * makeRelayResultTables, with the meets Winter (key 1) and Spring (key 2). bests gives, for one
 * age group, sex and course, the least time of each stroke and distance. swims lists every swim
 * with its meet's name and date, and leaves out swims whose meet is not in Meets. setTime, setMeet
 * and setCourse change a stored relay, and the next call to swims shows the change.
 */
#include "relays/RelayTimes.h"
#include "relays/Relays.h"

#include "relays/RelayResultTables.h"
#include "support/ClubLayouts.h"

class StoredRelays : public ClubDbTest
{
protected:
    void SetUp() override
    {
        ClubDbTest::SetUp();
        makeRelayResultTables(db);
        relays.setDB(db);
    }

    // Defaults store a girls' 11-12 relay at Winter in course 1. Stroke 6 is Free Relay and 7 is
    // Medley Relay, as the stroke names read back show.
    qint32 add(qint16 strokeKey, qint16 distance, float time, qint32 meetKey = 1, const QString &sex = "F", qint16 courseKey = 1)
    {
        return relays.AddRelay("a", 11, 12, false, sex, courseKey, strokeKey, distance, time, meetKey);
    }

    Relays relays;
};

TEST_F(StoredRelays, BestsShowOneRowPerStrokeAndDistanceWithTheSmallestTime)
{
    add(7, 200, 230);
    add(6, 400, 500);
    add(6, 200, 205, 2);
    add(6, 200, 201);
    add(6, 200, 150, 1, "M");
    add(6, 200, 140, 1, "F", 2);
    // Of the four 200 free rows, 205 is kept out by being slower, 150 by being a boys' swim and
    // 140 by course 2, so 201 is the best. The result comes as 200 free, 400 free, then 200
    // medley.
    const auto bests = RelayTimes::bests(db, 11, 12, "F", 1);
    ASSERT_EQ(bests.size(), 3u);
    EXPECT_EQ(bests[0].distance, 200);
    EXPECT_EQ(bests[0].strokeName, "Free Relay");
    EXPECT_FLOAT_EQ(bests[0].time, 201);
    EXPECT_EQ(bests[1].distance, 400);
    EXPECT_EQ(bests[2].strokeName, "Medley Relay");
    EXPECT_TRUE(RelayTimes::bests(db, 9, 10, "F", 1).empty());
}

TEST_F(StoredRelays, SwimsComeByDistanceStrokeAndTimeAndChangesAreStored)
{
    const qint32 slow = add(6, 200, 210, 2);
    const qint32 fast = add(6, 200, 201);
    const qint32 medley = add(7, 200, 159);
    add(6, 100, 59, 77); // its meet is not stored
    auto swims = RelayTimes::swims(db, 11, 12, "F", 1);
    ASSERT_EQ(swims.size(), 3u);
    // Both free swims come before the medley even though the medley is faster. Within the free
    // 200, 201 comes before 210.
    EXPECT_EQ(QList<qint32>({swims[0].relayKey, swims[1].relayKey, swims[2].relayKey}), QList<qint32>({fast, slow, medley}));
    EXPECT_EQ(swims[1].meetName, "Spring");
    EXPECT_EQ(swims[1].meetDate, QDate(2024, 4, 1));

    // At 215 the fast swim now sorts after the 210 one, and it moves to Spring.
    RelayTimes::setTime(db, fast, 215);
    RelayTimes::setMeet(db, fast, 2);
    // setCourse returns false for course key 4 and stores nothing. Key 3 is taken, which moves the
    // medley out of the course 1 list.
    EXPECT_FALSE(RelayTimes::setCourse(db, medley, 4));
    EXPECT_TRUE(RelayTimes::setCourse(db, medley, 3));
    swims = RelayTimes::swims(db, 11, 12, "F", 1);
    ASSERT_EQ(swims.size(), 2u);
    EXPECT_EQ(swims[1].relayKey, fast);
    EXPECT_EQ(swims[1].meetKey, 2);
    EXPECT_EQ(RelayTimes::swims(db, 11, 12, "F", 3).size(), 1u);
}
