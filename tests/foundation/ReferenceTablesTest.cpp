#include "foundation/Categories.h"
#include "foundation/MeetType.h"
#include "foundation/MtEvents.h"
#include "foundation/YoungOld.h"
#include "foundation/course.h"
#include "foundation/stroke.h"

#include "platform/db/DbError.h"
#include "support/ClubLayouts.h"

using ReferenceTables = ClubDbTest;

TEST_F(ReferenceTables, StrokesHoldTheEightStrokesUnderKeys1To8)
{
    stroke strokes;
    strokes.setDB(db);
    strokes.createTable();
    layouts::expectLayout(db, "Strokes", {layouts::key("strokeKey"), layouts::text("strokeName", 12)});
    EXPECT_EQ(layouts::indexNames(db, "Strokes"), QStringList({"strokeKey*"}));
    EXPECT_EQ(column("SELECT * FROM Strokes ORDER BY strokeKey", "strokeKey"), QVariantList({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(column("SELECT * FROM Strokes ORDER BY strokeKey", "strokeName"),
              QVariantList({"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", "Diving"}));
}

TEST_F(ReferenceTables, CoursesOfATimeStandardsDatabase)
{
    course courses;
    courses.setDB(db);
    courses.createTable();
    EXPECT_EQ(column("Course", "courseKey"), QVariantList({1, 2, 3}));
    EXPECT_EQ(column("Course", "courseName"), QVariantList({"YDS", "LCM", "SCM"}));
    EXPECT_EQ(layouts::indexNames(db, "Course"), QStringList({"courseKey*"}));
}

TEST_F(ReferenceTables, MeetTypesWalkInKeyOrderAndAreNamedByKey)
{
    MeetType types;
    types.setDB(db);
    types.createTable();
    layouts::expectLayout(db, "MeetType", {layouts::key("MeetTypeKey"), layouts::text("MeetTypeName", 20)});
    EXPECT_EQ(column("MeetType", "MeetTypeKey"), QVariantList({1, 2, 3, 4, 5, 6, 7}));

    types.openTable();
    QStringList names;
    for (; !types.endFile(); types.moveNext())
        names << types.typeName();
    EXPECT_EQ(names, QStringList({"AgeGroup", "Senior", "Varsity", "Junior Varsity", "Masters", "Special Olympics", "Open"}));
    EXPECT_EQ(types.getTypeName(4), "Junior Varsity");
    EXPECT_EQ(types.getTypeName(8), "");
    types.closeTable();
    EXPECT_THROW(types.getTypeName(1), DbError);

    db.execute("UPDATE MeetType SET MeetTypeName = NULL WHERE MeetTypeKey = 1");
    types.openTable();
    EXPECT_EQ(types.typeName(), "");
    db.execute("DELETE FROM MeetType");
    types.openTable();
    EXPECT_TRUE(types.endFile());
}

TEST_F(ReferenceTables, YoungOldMarksTheStandardEvents)
{
    YoungOld events;
    events.setDB(db);
    events.createTable();
    layouts::expectLayout(db, "YoungOld", {layouts::key("AgeKey"), layouts::of("StrokeKey", FieldType::Long),
                                           layouts::of("Distance", FieldType::Integer), layouts::of("Young", FieldType::Boolean),
                                           layouts::of("Old", FieldType::Boolean)});
    EXPECT_EQ(layouts::indexNames(db, "YoungOld"), QStringList({"ageKey*"}));
    // Each event as stroke, distance and Y (young), O (old) or - (neither), in AgeKey order.
    QStringList rows;
    const auto rs = db.openRecordset("SELECT * FROM YoungOld ORDER BY AgeKey", RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        rows << QString("%1 %2 %3").arg(rs->value("StrokeKey").toInt()).arg(rs->value("Distance").toInt())
                    .arg(rs->value("Young").toBool() ? "Y" : rs->value("Old").toBool() ? "O" : "-");
    }
    EXPECT_EQ(rows, QStringList({"1 25 Y", "1 50 -", "1 100 -", "1 200 -", "1 400 O", "1 500 O", "1 800 O",
                                 "1 1000 O", "1 1500 O", "1 1650 O", "2 25 Y", "2 50 Y", "2 100 -", "2 200 O",
                                 "3 25 Y", "3 50 Y", "3 100 -", "3 200 O", "4 25 Y", "4 50 Y", "4 100 -", "4 200 O",
                                 "5 100 Y", "5 200 O"}));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM YoungOld WHERE Young AND Old").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT max(AgeKey) FROM YoungOld").toInt(), 24);
}

TEST_F(ReferenceTables, MeetEventsAreEmptyWithTheirEighteenFields)
{
    MtEvents events;
    events.setDB(db);
    events.createTable();
    Layout expected{layouts::key("MtEventKey"), layouts::of("EventNum", FieldType::Integer), layouts::text("EventString", 10),
                    layouts::text("Sex", 1), layouts::of("Minage", FieldType::Integer), layouts::of("Maxage", FieldType::Integer)};
    for (const char *field : {"MeetKey", "KidKey", "EvType", "StrokeKey", "CourseKey"})
        expected << layouts::of(field, FieldType::Long);
    expected << layouts::of("Dist", FieldType::Integer);
    for (const char *field : {"YSlowcut", "YFastcut", "LSlowcut", "LFastcut", "SSlowcut", "SFastcut"})
        expected << layouts::of(field, FieldType::Single);
    layouts::expectLayout(db, "MtEvents", expected);
    EXPECT_EQ(layouts::indexNames(db, "mtevents"), QStringList({"MtEventKey*", "kidKey"}));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM MtEvents").toInt(), 0);

    events.openTable();
    events.Addevent(2, 40000, 40001, 100, 65.3f, "LCM");
    const auto row = db.openRecordset("MtEvents", RecordsetType::Snapshot);
    EXPECT_EQ(row->value("StrokeKey"), 2);
    EXPECT_EQ(row->value("MeetKey"), 40000);
    EXPECT_EQ(row->value("KidKey"), 40001);
    EXPECT_EQ(row->value("Dist"), 100);
    EXPECT_EQ(row->value("CourseKey"), 2);
}

TEST_F(ReferenceTables, CategoriesListMemberTypesInTableOrder)
{
    Categories categories;
    EXPECT_THROW(categories.setDB(db), DbError); // no MemberTypes table
    db.createTable(TableDef{.name = "MemberTypes",
                            .fields = {FieldDef::autoIncrementKey("MemberKey"),
                                       FieldDef{.name = "MemberType", .type = FieldType::Text, .size = 50}}});
    db.execute("INSERT INTO MemberTypes (MemberType) VALUES ('General'), ('Board'), ('Emeritus'), (NULL)");

    categories.setDB(db);
    const auto walk = [&] {
        QStringList names;
        for (categories.MoveFirst(); !categories.endFile(); categories.moveNext())
            names << categories.getCategory();
        return names;
    };
    EXPECT_EQ(walk(), QStringList({"General", "Board", "Emeritus", ""}));
    EXPECT_THROW(categories.getCategory(), DbError);
    categories.setDB(db); // a fresh list on its first row
    EXPECT_EQ(categories.getCategory(), "General");
    EXPECT_EQ(walk().size(), 4);
}
