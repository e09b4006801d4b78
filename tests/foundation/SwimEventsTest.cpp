/*
 * Tests the SwimEvents table on the database that the ClubDbTest fixture provides, whose SetUp
 * binds and creates the table. Some tests also create the swimmer, meet and stroke tables and
 * relate them to SwimEvents, so that a swim naming an unknown key is refused. The tests check the
 * new layout and indexes, the course key that Addevent derives from the course text, rounding of
 * times to hundredths, keys past 16 bits, and that the bulk addEvents stores either every row or
 * none.
 */
#include "foundation/Meets.h"
#include "foundation/SwimEvents.h"
#include "foundation/dbRelations.h"
#include "foundation/stroke.h"
#include "platform/db/DbError.h"
#include "roster/kids.h"
#include "support/ClubLayouts.h"

class Swims : public ClubDbTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so db exists before the table is bound to it.
        ClubDbTest::SetUp();
        swims.setDB(db);
        swims.createTable();
    }

    // The tables a swim names, bound to it as in a new database.
    void relateToSwimmersMeetsAndStrokes()
    {
        kids swimmers;
        Meets meets;
        stroke strokes;
        swimmers.setDB(db);
        meets.setDB(db);
        strokes.setDB(db);
        swimmers.createTable();
        meets.createTable();
        strokes.createTable();
        dbRelations relations;
        relations.setDB(db);
        // Each parent table is related to SwimEvents on its key field, which is what makes inserts
        // with unknown stroke, meet or swimmer keys throw.
        relations.setRelation(strokes, swims, "StrokeKey");
        relations.setRelation(meets, swims, "Meetkey");
        relations.setRelation(swimmers, swims, "kidkey");
    }

    SwimEvents swims;
};

TEST_F(Swims, ANewTableHasTheCurrentLayoutAndItsIndexes)
{
    EXPECT_EQ(swims.FieldList(), QStringList({"eventKey", "strokeKey", "Distance", "swimtime", "courseKey", "meetKey",
                                              "kidKey", "swimTypeKey", "attached", "SplitEventKey", "Place", "Points"}));
    layouts::expectLayout(db, "SwimEvents", layouts::swimEvents());
    EXPECT_EQ(layouts::indexNames(db, "SwimEvents"), QStringList({"eventKey*", "kidKey", "coursekey", "meetkey", "swimTypeKey", "SplitEventKey"}));

    // The table is already in the new layout, so the upgrade throws and the field count stays at
    // 12.
    EXPECT_THROW(swims.upgrade_60_62(), DbError);
    EXPECT_EQ(swims.FieldList().size(), 12);
}

TEST_F(Swims, AddeventStoresASwimAsGivenWithTheCourseOfItsText)
{
    // Addevent throws until openTable has been called.
    EXPECT_THROW(swims.Addevent(1, 1, 1, 50, 32.1f, "YDS"), DbError); // not opened
    swims.openTable();
    struct Case { const char *course; float time; int courseKey; };
    // SCM gives course 3 and LCM gives 2; empty text and lower-case "lcm" both give 1, so only the
    // exact upper-case codes select a course. Times up to 30000 are stored unchanged.
    const Case cases[] = {{"SCM", 32.1f, 3}, {"LCM", 105.32f, 2}, {"", 10000, 1}, {"lcm", 30000, 1}};
    for (const Case &c : cases)
        swims.Addevent(2, 3, 4, 100, c.time, c.course);

    EXPECT_EQ(column("SwimEvents", "eventKey"), QVariantList({1, 2, 3, 4}));
    EXPECT_EQ(column("SwimEvents", "courseKey"), QVariantList({3, 2, 1, 1}));
    EXPECT_EQ(column("SwimEvents", "swimtime"), QVariantList({32.1f, 105.32f, 10000.0f, 30000.0f}));
    // Fields that Addevent takes no value for are stored null, and attached is stored false.
    const auto first = db.openRecordset("SELECT * FROM SwimEvents WHERE eventKey = 1", RecordsetType::Snapshot);
    const std::pair<const char *, QVariant> stored[] = {
        {"strokeKey", 2}, {"meetKey", 3}, {"kidKey", 4}, {"Distance", 100}, {"attached", false},
        {"SplitEventKey", QVariant()}, {"swimTypeKey", QVariant()}, {"Place", QVariant()}, {"Points", QVariant()}};
    for (const auto &[field, value] : stored)
        EXPECT_EQ(first->value(field), value) << field;
}

// However a caller read it, a stored time has no digits past the hundredth.
TEST_F(Swims, TimesAreStoredInHundredths)
{
    swims.openTable();
    swims.Addevent(1, 1, 1, 100, 105.325f, "YDS");
    swims.addEvents({{.strokeKey = 1, .meetKey = 1, .kidKey = 1, .distance = 50, .swimtime = 35.555f},
                     {.strokeKey = 1, .meetKey = 1, .kidKey = 1, .distance = 50, .swimtime = 59.996f}});
    // 105.325 and 35.555 round to 105.32 and 35.56; 59.996 rounds to 60.00 and is stored as 100.0,
    // so the seconds part stays below 60.
    EXPECT_EQ(column("SwimEvents", "swimtime"), QVariantList({105.32f, 35.56f, 100.0f}));
}

TEST_F(Swims, KeysPast16BitsAreStoredAndRelationsRefuseUnknownOnes)
{
    relateToSwimmersMeetsAndStrokes();
    db.execute("INSERT INTO Kids (KidKey, Frname) VALUES (40000, 'Ann')");
    db.execute("INSERT INTO Meets (Meetkey, MeetName) VALUES (40000, 'Winter Invite')");
    // The highest existing key is 39999, so the next swim must get 40000, past the range of 16-bit
    // keys.
    db.execute("INSERT INTO SwimEvents (eventKey, strokeKey, meetKey, kidKey) VALUES (39999, 1, 40000, 40000)");
    swims.openTable();

    EXPECT_EQ(swims.Addevent(1, 40000, 40000, 50, 29.87f, "YDS"), 40000);
    const auto swim = db.openRecordset("SELECT * FROM SwimEvents WHERE eventKey = 40000", RecordsetType::Snapshot);
    EXPECT_EQ(swim->value("meetKey"), 40000);
    EXPECT_EQ(swim->value("kidKey"), 40000);

    // An unknown meet and then an unknown stroke each throw, and neither adds a row.
    EXPECT_THROW(swims.Addevent(1, 40001, 40000, 50, 29.87f, "YDS"), DbError);
    EXPECT_THROW(swims.Addevent(9, 40000, 40000, 50, 29.87f, "YDS"), DbError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents").toInt(), 2);
}

TEST_F(Swims, ABulkInsertStoresEveryRowAsAddeventDoesOrNoneOfThem)
{
    relateToSwimmersMeetsAndStrokes();
    db.execute("INSERT INTO Kids (KidKey, Frname) VALUES (7, 'Ann')");
    db.execute("INSERT INTO Meets (Meetkey, MeetName) VALUES (3, 'Winter Invite')");
    swims.openTable();
    swims.Addevent(1, 3, 7, 50, 29.87f, "YDS");
    // The keys follow on from the single insert; the course text "S" gives 1, and place and points
    // stay null unless given.
    const QList<qint32> keys = swims.addEvents({{.strokeKey = 2, .meetKey = 3, .kidKey = 7, .distance = 100, .swimtime = 105.32f, .courseText = "LCM"},
                                                {.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50, .swimtime = 30000, .courseText = "S",
                                                 .place = 4, .points = 11.5f}});
    EXPECT_EQ(keys, (QList<qint32>{2, 3}));
    EXPECT_EQ(column("SwimEvents", "courseKey"), QVariantList({1, 2, 3}));
    EXPECT_EQ(column("SwimEvents", "swimtime"), QVariantList({29.87f, 105.32f, 30000.0f}));
    EXPECT_EQ(column("SwimEvents", "Distance"), QVariantList({50, 100, 50}));
    EXPECT_EQ(column("SwimEvents", "Place"), QVariantList({QVariant(), QVariant(), 4}));
    EXPECT_EQ(column("SwimEvents", "Points"), QVariantList({QVariant(), QVariant(), 11.5f}));

    // An unknown swimmer in the middle refuses the whole list.
    EXPECT_THROW(swims.addEvents({{.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50}, {.strokeKey = 1, .meetKey = 3, .kidKey = 8, .distance = 50}}), DbError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents").toInt(), 3);
    // An empty list stores nothing and returns no keys.
    EXPECT_TRUE(swims.addEvents({}).isEmpty());

    // More rows than one statement stores: keys still in the rows' order.
    QList<SwimEvents::SwimRow> many;
    // Each row's distance is its position, so the last key returned must point at the row with
    // distance 600.
    for (int i = 0; i < 600; ++i)
        many << SwimEvents::SwimRow{.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = qint16(i + 1)};
    const QList<qint32> manyKeys = swims.addEvents(many);
    ASSERT_EQ(manyKeys.size(), 600);
    EXPECT_EQ(manyKeys.first(), 4);
    EXPECT_EQ(db.scalar("SELECT Distance FROM SwimEvents WHERE eventKey = ?", {manyKeys[599]}).toInt(), 600);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents").toInt(), 603);
}

// The flags and keys a bulk insert takes are stored as the variants' codec
// stores them (True -1), none where none is given, and the table's kinds
// hold for the bulk path too: a distance no swim can be refuses the list.
TEST_F(Swims, ABulkInsertStoresFlagsAndKeysAsGivenAndItsKindsHold)
{
    relateToSwimmersMeetsAndStrokes();
    db.execute("INSERT INTO Kids (KidKey, Frname) VALUES (7, 'Ann')");
    db.execute("INSERT INTO Meets (Meetkey, MeetName) VALUES (3, 'Winter Invite')");
    swims.addEvents({{.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50, .attached = true, .splitEventKey = 0, .swimTypeKey = 2},
                     {.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50, .attached = false, .splitEventKey = 1},
                     {.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50}});
    // quote() shows the stored form: true is stored as -1, false as 0, and a flag not given as
    // NULL.
    EXPECT_EQ(column("SELECT quote(attached) AS q FROM SwimEvents ORDER BY eventKey", "q"), QVariantList({"-1", "0", "NULL"}));
    // A split key of 0 is stored as 0, not as null.
    EXPECT_EQ(column("SwimEvents", "SplitEventKey"), QVariantList({0, 1, QVariant()}));
    EXPECT_EQ(column("SwimEvents", "swimTypeKey"), QVariantList({2, QVariant(), QVariant()}));

    // The zero distance in the second row refuses the whole list, and the count stays at 3.
    EXPECT_THROW(swims.addEvents({{.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 50}, {.strokeKey = 1, .meetKey = 3, .kidKey = 7, .distance = 0}}), DbError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents").toInt(), 3);
}
