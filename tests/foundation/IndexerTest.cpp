/*
 * Tests Indexer, which builds a table in one of two ways. Declarations made after makeTable are
 * held and created together on addTable; declarations made after openTable change a stored table
 * at once. giveCaptions only writes captions onto what is already stored. The file also tests
 * dbRelations, which names relations between the club tables and creates them enforced. Both
 * fixtures are ClubDbTest, which supplies db and the column reader, and errorOf turns a refusal
 * into its DbError number so each test can check which refusal occurred.
 */
#include "foundation/Indexer.h"
#include "foundation/dbRelations.h"
#include "platform/db/DbError.h"
#include "support/ClubLayouts.h"

using TableBuilder = ClubDbTest;
using Relations = ClubDbTest;

namespace {

// Returns 0 when the action throws nothing and the DbError's number when it throws one. A DbError
// with number 0 gives -1, so a refusal never reads as success; any other exception passes through.
int errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DbError &e) {
        return e.number() ? e.number() : -1;
    }
    return 0;
}

} // namespace

TEST_F(TableBuilder, EachFieldKindHasItsTypeSizeAndDefault)
{
    Indexer b;
    b.makeTable(db, "T");
    b.createKey("K");
    b.createText("Name", 10, "name");
    b.createLong("L", "l");
    b.createInteger("I", "i");
    b.createSingle("S", "s");
    b.createBoolean("B", "b");
    b.createBooleanTrue("BT", "bt");
    b.createDateField("D", "d");
    b.createCurrency("C", "c");
    EXPECT_FALSE(db.hasTable("T")); // held until addTable
    b.addTable();
    // BT's default is stored as the text "-1", which reads back as true.
    layouts::expectLayout(db, "T", {layouts::key("K"), layouts::text("Name", 10), layouts::of("L", FieldType::Long),
                                    layouts::of("I", FieldType::Integer), layouts::of("S", FieldType::Single),
                                    layouts::of("B", FieldType::Boolean), {"BT", FieldType::Boolean, 0, QString("-1")},
                                    layouts::of("D", FieldType::Date), layouts::of("C", FieldType::Currency)});

    // The key numbers rows itself; unset text is "", unset Booleans read by their defaults.
    db.execute("INSERT INTO T (L) VALUES (5)");
    db.execute("INSERT INTO T (L) VALUES (6)");
    // column takes a table name or a full query; ORDER BY fixes the row order, and keys count up
    // from 1.
    EXPECT_EQ(column("SELECT * FROM T ORDER BY K", "K"), QVariantList({1, 2}));
    EXPECT_EQ(column("T", "Name"), QVariantList({"", ""}));
    EXPECT_EQ(column("T", "B"), QVariantList({false, false}));
    EXPECT_EQ(column("T", "BT"), QVariantList({true, true}));

    // Name was declared with size 10: ten characters are accepted and the eleventh is refused.
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE T SET Name = ?", {""}); }), 0);
    EXPECT_EQ(errorOf([&] { db.execute("UPDATE T SET Name = ?", {QString(10, 'x')}); }), 0);
    EXPECT_NE(errorOf([&] { db.execute("UPDATE T SET Name = ?", {QString(11, 'x')}); }), 0);
}

TEST_F(TableBuilder, IndexesBeforeOrAfterAddTableOnePrimaryTheRestPlain)
{
    Indexer b;
    b.makeTable(db, "SwimEvents");
    b.createKey("eventKey");
    b.createLong("courseKey", "coursekey");
    b.createLong("kidKey", "kidkey");
    // A flag of 1 makes the index primary and unique; 0 makes it plain.
    b.makeIndex("eventKey", 1);
    b.makeIndex("coursekey", 0); // named in other letter case than its field
    b.addTable();
    // An index declared after addTable is made on the stored table at once.
    b.makeIndex("kidKey", 0);

    const TableDef def = db.tableDef("SwimEvents");
    ASSERT_EQ(def.indexes.size(), 3);
    EXPECT_EQ(def.index("eventKey").field, "eventKey");
    EXPECT_TRUE(def.index("eventKey").primary);
    EXPECT_TRUE(def.index("eventKey").unique);
    EXPECT_EQ(def.index("coursekey").name, "coursekey");
    // The index keeps the name it was given, while its field is matched to the stored field
    // without regard to letter case.
    EXPECT_EQ(def.index("coursekey").field.toLower(), "coursekey");
    for (const char *plain : {"coursekey", "kidKey"}) {
        EXPECT_FALSE(def.index(plain).primary) << plain;
        EXPECT_FALSE(def.index(plain).unique) << plain;
    }
    db.execute("INSERT INTO SwimEvents (courseKey, kidKey) VALUES (1, 7), (1, 7)"); // plain indexes allow repeats
    // Index names are compared without case, so "KIDKEY" collides with "kidKey".
    EXPECT_EQ(errorOf([&] { b.makeIndex("KIDKEY", 0); }), DbError::IndexExists);
}

TEST_F(TableBuilder, AnIndexOverSeveralFieldsBeforeOrAfterAddTable)
{
    Indexer b;
    b.makeTable(db, "Bills");
    b.createKey("BillKey");
    b.createLong("KidKey", "kidkey");
    b.createLong("BillType", "billtype");
    // A multi-field index keeps its fields in the order listed.
    b.makeIndex("KidKeyBillType", QStringList{"KidKey", "BillType"});
    b.addTable();
    b.makeIndex("TypeKid", QStringList{"billtype", "kidkey"});
    const TableDef def = db.tableDef("Bills");
    EXPECT_EQ(def.index("KidKeyBillType").fields(), (QStringList{"KidKey", "BillType"}));
    // Fields named in lower case come back in their stored case and in the order given.
    EXPECT_EQ(def.index("TypeKid").fields(), (QStringList{"BillType", "KidKey"}));
    EXPECT_FALSE(def.index("TypeKid").unique);
    EXPECT_EQ(errorOf([&] { b.makeIndex("typekid", QStringList{"KidKey"}); }), DbError::IndexExists);
    // An index over no fields is refused as an invalid operation.
    EXPECT_EQ(errorOf([&] { b.makeIndex("None", QStringList{}); }), DbError::InvalidOperation);
}

TEST_F(TableBuilder, FieldsAddedToAStoredTableLeaveItsRowsWithoutDefaults)
{
    layouts::build(db, "Kids", {layouts::key("KidKey"), layouts::text("Frname", 15)}, 2);
    db.execute("INSERT INTO Kids (Frname) VALUES ('Ann')");
    Indexer b;
    // The stored table "Kids" is found under the name "kids".
    b.openTable(db, "kids");
    b.createBooleanTrue("UsCitizen", "uscitizen");
    b.createText("Middle", 15, "middle");
    db.execute("INSERT INTO Kids (Frname) VALUES ('Bob')");
    // Ann's row, stored before the fields existed, gets no default: its Boolean reads false and
    // its text is null. Bob's later row gets true and "".
    EXPECT_EQ(column("Kids", "UsCitizen"), QVariantList({false, true}));
    EXPECT_EQ(column("Kids", "Middle"), QVariantList({QVariant(), ""}));
}

// A field's caption goes into the file with the field, made with its table
// or added later; a field declared without words has none.
TEST_F(TableBuilder, EachFieldKeepsTheCaptionItIsDeclaredWith)
{
    Indexer b;
    b.makeTable(db, "Kids");
    b.createKey("KidKey");
    b.createText("Lname", 16, "last name");
    // FieldCaption::none carries descriptive words but stores no caption.
    b.createLong("ParentKey", FieldCaption::none("the family the swimmer is added to"));
    b.addTable();
    b.openTable(db, "Kids");
    b.createField(FieldDef{.name = "Desc", .type = FieldType::Text, .size = 50}, "description");
    const TableDef kids = db.tableDef("Kids");
    EXPECT_EQ(kids.field("Lname").caption, "last name");
    EXPECT_EQ(kids.field("Desc").caption, "description");
    // A field added through createField with a bare FieldDef has no default value.
    EXPECT_EQ(kids.field("Desc").defaultValue, std::nullopt);
    EXPECT_EQ(kids.field("ParentKey").caption, "");
    EXPECT_EQ(kids.field("KidKey").caption, "");
}

// Declared over an older file's table, the fields only give it their
// captions: nothing is made, an earlier release's words are replaced, and a
// field or table the file lacks is passed over.
TEST_F(TableBuilder, CaptionsDeclaredOverAStoredTableReachOnlyItsFields)
{
    layouts::build(db, "Kids", {layouts::key("KidKey"), layouts::text("Frname", 15), layouts::text("Lname", 16)}, 3);
    db.setCaption("Kids", "Frname", "given name");
    // The lambda declares onto a builder that only writes captions. Frname's older caption is
    // replaced, lname finds Lname without regard to case, and Blind and the index are never made.
    Indexer::giveCaptions(db, "kids", [](Indexer &b) {
        b.createKey("KidKey");
        b.createText("Frname", 15, "first name");
        b.createText("lname", 16, "last name");
        b.createBoolean("Blind", "blind or visually impaired");
        b.makeIndex("Lname", 0);
    });
    // A table the file lacks is passed over entirely, not created.
    Indexer::giveCaptions(db, "Coaches", [](Indexer &b) { b.createText("Lname", 16, "coach's last name"); });
    const TableDef kids = db.tableDef("Kids");
    EXPECT_EQ(kids.field("Frname").caption, "first name");
    EXPECT_EQ(kids.field("Lname").caption, "last name");
    EXPECT_FALSE(kids.hasField("Blind"));
    EXPECT_EQ(kids.indexIndex("Lname"), -1);
    EXPECT_FALSE(db.hasTable("Coaches"));
}

TEST_F(TableBuilder, RefusalsReachTheCallerAndChangeNothing)
{
    layouts::build(db, "T", {layouts::key("K"), layouts::of("L", FieldType::Long)}, 2);
    Indexer b;
    b.openTable(db, "T");
    // "l" clashes with the stored "L" because field names compare without case; the refused field
    // adds nothing, so two fields remain.
    EXPECT_EQ(errorOf([&] { b.createLong("l", "l"); }), DbError::FieldDefinedTwice);
    EXPECT_EQ(db.tableDef("T").fields.size(), 2);

    Indexer fresh;
    EXPECT_EQ(errorOf([&] { fresh.openTable(db, "Missing"); }), DbError::ItemNotFound);
    // A builder with no table open refuses any field declaration.
    EXPECT_EQ(errorOf([&] { fresh.createLong("X", "x"); }), DbError::ObjectInvalid);
    fresh.makeTable(db, "t");
    fresh.createKey("K");
    // "t" matches the stored "T", so the clash is reported only when addTable tries to create it.
    EXPECT_EQ(errorOf([&] { fresh.addTable(); }), DbError::TableExists);
}

namespace {

// The smallest table type setRelation accepts: it needs only getTableName.
struct Named
{
    QString name;
    QString getTableName() const { return name; }
};

} // namespace

TEST_F(Relations, TheSevenOfANewDatabaseAreNamedByKeyAndCountAndEnforced)
{
    // Stand-ins: each table its own key, and every other table's key as a plain Long.
    const std::pair<const char *, const char *> tables[] = {
        {"Parents", "Parentkey"}, {"Kids", "KidKey"}, {"Bills", "BillKey"}, {"Meets", "Meetkey"},
        {"Strokes", "strokeKey"}, {"MtEvents", "MtEventKey"}, {"SwimEvents", "eventKey"}};
    // Each table gets its own key plus Long fields for the four other keys, skipping the one that
    // equals its key without regard to case. Every field count is passed to build.
    for (const auto &[table, key] : tables) {
        Layout layout{layouts::key(key)};
        for (const char *field : {"Parentkey", "kidkey", "Meetkey", "StrokeKey"}) {
            if (QString(field).compare(layout.front().name, Qt::CaseInsensitive) != 0)
                layout << layouts::of(field, FieldType::Long);
        }
        layouts::build(db, table, layout, int(layout.size()));
    }
    // "Mtevents" differs in case from the stored "MtEvents"; the listing below shows the stored
    // spelling, so the lookup ignores case.
    const Named parents{"Parents"}, kids{"Kids"}, bills{"Bills"}, meets{"Meets"}, strokes{"Strokes"},
        mtevents{"Mtevents"}, swims{"SwimEvents"};
    dbRelations r;
    r.setDB(db);
    r.setRelation(parents, kids, "Parentkey");
    r.setRelation(kids, bills, "kidkey");
    r.setRelation(meets, mtevents, "Meetkey");
    r.setRelation(strokes, mtevents, "StrokeKey");
    r.setRelation(strokes, swims, "StrokeKey");
    r.setRelation(meets, swims, "Meetkey");
    r.setRelation(kids, swims, "kidkey");
    // A relation is named field_field_n, where n counts the relations already made on that field
    // name; "kidkey" is used a second time here, giving _2. relation() returns the last one made.
    EXPECT_EQ(r.relation().name, "kidkey_kidkey_2");

    QStringList names;
    // relations() lists them in the order they were made.
    for (const RelationDef &made : db.relations())
        names << made.name + ":" + made.table + ">" + made.foreignTable;
    EXPECT_EQ(names, QStringList({"Parentkey_Parentkey_1:Parents>Kids", "kidkey_kidkey_1:Kids>Bills",
                                  "Meetkey_Meetkey_1:Meets>MtEvents", "StrokeKey_StrokeKey_1:Strokes>MtEvents",
                                  "StrokeKey_StrokeKey_2:Strokes>SwimEvents", "Meetkey_Meetkey_2:Meets>SwimEvents",
                                  "kidkey_kidkey_2:Kids>SwimEvents"}));

    // A swim must name a stored meet; a meet with swims cannot go.
    EXPECT_NE(errorOf([&] { db.execute("INSERT INTO SwimEvents (Meetkey) VALUES (1)"); }), 0);
    // Inserting the first meet gives it key 1, so the same swim insert that failed before now
    // succeeds.
    db.execute("INSERT INTO Meets (Parentkey) VALUES (NULL)");
    db.execute("INSERT INTO SwimEvents (Meetkey) VALUES (1)");
    EXPECT_NE(errorOf([&] { db.execute("DELETE FROM Meets"); }), 0);
}

TEST_F(Relations, ANameTakenInOtherLetterCaseIsPassedOver)
{
    for (const char *table : {"Strokes", "SwimEvents"})
        layouts::build(db, table, {layouts::key("RowKey"), layouts::of("StrokeKey", FieldType::Long)}, 2);
    // A relation whose name differs only in case already holds the _1 name.
    db.createRelation({.name = "STROKEKEY_strokekey_1", .table = "Strokes", .foreignTable = "SwimEvents", .field = "RowKey",
                       .foreignField = "StrokeKey"});
    dbRelations r;
    r.setDB(db);
    r.setRelation(Named{"Strokes"}, Named{"SwimEvents"}, "StrokeKey");
    // The name comparison ignores case, so the stored "STROKEKEY_strokekey_1" counts as taken and
    // the count moves on to 2.
    EXPECT_EQ(r.relation().name, "StrokeKey_StrokeKey_2");
    EXPECT_TRUE(db.relation("StrokeKey_StrokeKey_2").has_value());
}
