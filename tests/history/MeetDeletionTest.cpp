#include "HistoryDb.h"

#include "foundation/MtEvents.h"
#include "history/MeetDeletion.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"

class DeletingAMeet : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        ann = addKid("Ann", "Lee");
        bob = addKid("Bob", "Ray", "M");
        cy = addKid("Cy", "Dow", "M");
        gone = addMeet("Spring Open", QDate(2024, 3, 9));
        kept = addMeet("Summer Champs", QDate(2024, 7, 20));
    }

    qint32 ann = 0, bob = 0, cy = 0, gone = 0, kept = 0;
};

TEST_F(DeletingAMeet, RemovesTheSwimsOfEverySwimmerWithSplitsRelaysAndEventsButNothingElse)
{
    const qint32 swim = addSwim(ann, gone, 1, 100, 110.0f);
    addSwim(ann, gone, 1, 50, 33.0f, 1, swim);
    addSwim(bob, gone, 2, 50, 40.0f);
    addSwim(cy, gone, 3, 50, 45.0f);
    addSwim(ann, kept, 1, 100, 109.0f);
    Relays relays;
    RelayKid legs;
    MtEvents events;
    relays.setDB(db);
    legs.setDB(db);
    events.setDB(db);
    relays.createTable();
    legs.createTable();
    events.createTable();
    legs.addSwimmer(relays.AddRelay("A", 11, 12, false, "F", 1, 6, 200, 120.0f, gone), ann, 1);
    legs.addSwimmer(relays.AddRelay("A", 11, 12, false, "F", 1, 6, 200, 121.0f, kept), ann, 1);
    db.execute("INSERT INTO Mtevents (EventNum, Meetkey) VALUES (1, ?), (1, ?)", {gone, kept});

    EXPECT_EQ(MeetDeletion(db).remove(gone), "");
    EXPECT_EQ(column("SwimEvents", "meetKey"), QVariantList{QVariant(kept)});
    EXPECT_EQ(column("Meets", "Meetkey"), QVariantList{QVariant(kept)});
    EXPECT_EQ(column("Relays", "Meetkey"), QVariantList{QVariant(kept)});
    EXPECT_EQ(count("RelayKid"), 1);
    EXPECT_EQ(column("Mtevents", "Meetkey"), QVariantList{QVariant(kept)});
    EXPECT_EQ(count("Kids"), 3);
}

TEST_F(DeletingAMeet, AMeetWithoutSwimsLeavesOnlyItsRowAndAFailureChangesNothing)
{
    EXPECT_EQ(MeetDeletion(db).remove(gone), "");
    EXPECT_EQ(count("Meets"), 1);

    addSwim(ann, kept, 1, 100, 109.0f);
    // A trigger that refuses the meet row stands for any failure after the swims went.
    db.execute("CREATE TRIGGER refuse BEFORE DELETE ON Meets BEGIN SELECT RAISE(ABORT, 'locked'); END");
    const QString message = MeetDeletion(db).remove(kept);
    EXPECT_TRUE(message.startsWith("The meet could not be deleted")) << message.toStdString();
    EXPECT_EQ(count("SwimEvents"), 1);
    EXPECT_EQ(count("Meets"), 1);
}
