#include "HistoryDb.h"

#include "foundation/SwimRemoval.h"
#include "platform/db/Transaction.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"

#include <functional>

// Two swimmers at two meets, swims with splits, a zero time and a relay at
// each meet with its legs and lead-off split. The first relay's key is the
// first swim's key, so a lead-off split (-key) and a swim's split (+key)
// name the same number.
class SwimRemovalTest : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        relays.setDB(db);
        legs.setDB(db);
        relays.createTable();
        legs.createTable();
        ann = addKid("Ann", "Lee");
        bob = addKid("Bob", "Ray", "M");
        spring = addMeet("Spring Open", QDate(2024, 3, 9));
        summer = addMeet("Summer Champs", QDate(2024, 7, 20));
        annSpring = addSwim(ann, spring, 1, 100, 110.0f);
        annSpringSplit = addSwim(ann, spring, 1, 50, 33.0f, 1, annSpring);
        annSummer = addSwim(ann, summer, 1, 100, 109.0f);
        annSummerSplit = addSwim(ann, summer, 1, 50, 32.5f, 1, annSummer);
        bobZero = addSwim(bob, spring, 2, 100, 0.0f);
        bobZeroSplit = addSwim(bob, spring, 2, 50, 38.0f, 1, bobZero);
        bobSummer = addSwim(bob, summer, 2, 50, 40.0f);
        springRelay = relay(spring);
        summerRelay = relay(summer);
    }

    qint32 relay(qint32 meet)
    {
        const qint32 key = relays.AddRelay("A", 11, 12, false, "F", 1, 6, 200, 120.0f, meet);
        legs.addSwimmer(key, ann, 1);
        legs.addSwimmer(key, bob, 2);
        addSwim(ann, meet, 1, 50, 29.9f, 1, -key);
        return key;
    }

    QList<qint32> keys(const QString &table, const QString &field)
    {
        QList<qint32> found;
        for (const QVariant &key : layouts::values(db, "SELECT DISTINCT " + field + " FROM " + table + " ORDER BY 1", field))
            found << key.toInt();
        return found;
    }

    Relays relays;
    RelayKid legs;
    qint32 ann = 0, bob = 0, spring = 0, summer = 0;
    qint32 annSpring = 0, annSpringSplit = 0, annSummer = 0, annSummerSplit = 0, bobZero = 0, bobZeroSplit = 0,
           bobSummer = 0, springRelay = 0, summerRelay = 0;
};

// Each removal takes exactly its swims or relays and what names them: no
// more, no less.
TEST_F(SwimRemovalTest, EachRemovalTakesExactlyItsRowsWithTheirSplitsAndLegs)
{
    ASSERT_EQ(springRelay, annSpring);
    const auto leadOff = [this](qint32 relayKey) {
        return db.scalar("SELECT eventKey FROM SwimEvents WHERE SplitEventKey = ?", {-relayKey}).toInt();
    };
    const qint32 springLeadOff = leadOff(springRelay);
    const qint32 summerLeadOff = leadOff(summerRelay);
    struct Case
    {
        const char *name;
        std::function<int(SwimRemoval &)> remove;
        int picked;
        QList<qint32> swimsGone;
        QList<qint32> relaysGone;
    };
    const QList<Case> cases = {
        // The relay of the same key keeps its lead-off split.
        {"one swim", [&](SwimRemoval &r) { return r.removeSwim(annSpring); }, 1, {annSpring, annSpringSplit}, {}},
        {"a split alone", [&](SwimRemoval &r) { return r.removeSwim(annSummerSplit); }, 1, {annSummerSplit}, {}},
        {"no such swim", [&](SwimRemoval &r) { return r.removeSwim(9999); }, 0, {}, {}},
        // The lead-off splits stored with the meet go too.
        {"a meet's swims", [&](SwimRemoval &r) { return r.removeSwimsOfMeet(summer); }, 4,
         {annSummer, annSummerSplit, bobSummer, summerLeadOff}, {}},
        {"a swimmer's swims", [&](SwimRemoval &r) { return r.removeSwimsOfSwimmer(bob); }, 3,
         {bobZero, bobZeroSplit, bobSummer}, {}},
        {"zero times", [&](SwimRemoval &r) { return r.removeZeroTimes(); }, 1, {bobZero, bobZeroSplit}, {}},
        // The swim of the same key keeps its split.
        {"one relay", [&](SwimRemoval &r) { return r.removeRelay(springRelay); }, 1, {springLeadOff}, {springRelay}},
        {"no such relay", [&](SwimRemoval &r) { return r.removeRelay(9999); }, 0, {}, {}},
        {"a meet's relays", [&](SwimRemoval &r) { return r.removeRelaysOfMeet(summer); }, 1, {summerLeadOff},
         {summerRelay}},
    };
    const QList<qint32> allSwims = keys("SwimEvents", "eventKey");
    const QList<qint32> allRelays = keys("Relays", "relayKey");
    for (const Case &c : cases) {
        // Each case on the whole fixture: the trial is rolled back.
        Transaction trial(db);
        SwimRemoval removal(db);
        EXPECT_EQ(c.remove(removal), c.picked) << c.name;
        QList<qint32> swims = allSwims, relaysLeft = allRelays;
        for (const qint32 gone : c.swimsGone)
            swims.removeOne(gone);
        for (const qint32 gone : c.relaysGone)
            relaysLeft.removeOne(gone);
        EXPECT_EQ(keys("SwimEvents", "eventKey"), swims) << c.name;
        EXPECT_EQ(keys("Relays", "relayKey"), relaysLeft) << c.name;
        EXPECT_EQ(keys("RelayKid", "Eventkey"), relaysLeft) << c.name;
    }
}
