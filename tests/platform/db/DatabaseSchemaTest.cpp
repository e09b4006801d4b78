/*
 * Tests how table definitions are written and read back, and how field limits are enforced. Fields
 * made by createTable or addField return through tableDef with their DAO type code, size, default,
 * zero-length flag and attributes. Each field's limits are held as engine constraints, and
 * breaking one raises a DbError with a rule, a table, fields and readable words, whether the write
 * came from plain SQL or a recordset. Other tests cover defaults, captions, auto-increment keys,
 * index naming and matching names without regard to case. schemaErrorNumber and refusalOf turn a
 * thrown DbError into a value that a test can compare.
 */
#include "DbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QDate>
#include <QFile>

#include <sqlite3.h>

using TableDefinitions = DbFixture;

namespace {

// Returns 0 when the action does not throw. Otherwise it returns the DbError's DAO number, or the
// negated SQLite code when no number is set, so refusals that come only from the engine stay apart
// from DAO numbers. For example, a plain INSERT that breaks a CHECK yields
// -SQLITE_CONSTRAINT_CHECK.
int schemaErrorNumber(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DbError &e) {
        return e.number() ? e.number() : -e.sqliteCode();
    }
    return 0;
}

} // namespace

TEST_F(TableDefinitions, FieldTypesReadBackWithTheirDaoDeclaration)
{
    // code is the expected numeric FieldType and size the stored width: Integer reads back as 2,
    // Long as 4, Currency as 8. Only the auto-increment key carries attribute 16.
    struct Case { FieldDef def; int code; int size; std::optional<QString> defaultValue; bool zeroLength; int attributes; };
    const Case cases[] = {
        {FieldDef::autoIncrementKey("Key"), 4, 4, std::nullopt, false, 16},
        {{.name = "Name", .type = FieldType::Text, .size = 10, .defaultValue = "", .allowZeroLength = true}, 10, 10, "", true, 0},
        {{.name = "Code", .type = FieldType::Text, .size = 3}, 10, 3, std::nullopt, false, 0},
        {{.name = "Town", .type = FieldType::Text, .size = 20, .defaultValue = "O'Hare", .allowZeroLength = true}, 10, 20, "O'Hare", true, 0},
        {{.name = "Parent", .type = FieldType::Long}, 4, 4, std::nullopt, false, 0},
        {{.name = "Billnum", .type = FieldType::Integer}, 3, 2, std::nullopt, false, 0},
        {{.name = "Points", .type = FieldType::Single}, 6, 4, std::nullopt, false, 0},
        {{.name = "Active", .type = FieldType::Boolean}, 1, 1, std::nullopt, false, 0},
        {{.name = "UsCitizen", .type = FieldType::Boolean, .defaultValue = "-1"}, 1, 1, "-1", false, 0},
        {{.name = "Birthday", .type = FieldType::Date}, 8, 8, std::nullopt, false, 0},
        {{.name = "Fee", .type = FieldType::Currency, .defaultValue = "2.5"}, 5, 8, "2.5", false, 0},
    };
    TableDef def{.name = "AllTypes"};
    for (const Case &c : cases)
        def.fields << c.def;
    db.createTable(def);

    // The table is looked up in lowercase but its name reads back as declared.
    const TableDef stored = db.tableDef("alltypes");
    EXPECT_EQ(stored.name, QString("AllTypes"));
    // ASSERT stops the test before the loop can index past the stored fields.
    ASSERT_EQ(stored.fields.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const FieldDef &f = stored.fields[int(i)];
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(f.name, cases[i].def.name);
        EXPECT_EQ(int(f.type), cases[i].code);
        EXPECT_EQ(f.size, cases[i].size);
        EXPECT_EQ(f.defaultValue, cases[i].defaultValue);
        EXPECT_EQ(f.allowZeroLength, cases[i].zeroLength);
        EXPECT_EQ(f.attributes(), cases[i].attributes);
    }
}

TEST_F(TableDefinitions, ValuesThatDoNotFitTheFieldAreRefusedByTheEngine)
{
    db.createTable(TableDef{.name = "T", .fields = {FieldDef::autoIncrementKey("K"),
                                                   {.name = "Name", .type = FieldType::Text, .size = 10, .defaultValue = "", .allowZeroLength = true},
                                                   {.name = "Code", .type = FieldType::Text, .size = 3},
                                                   {.name = "Small", .type = FieldType::Integer},
                                                   {.name = "Big", .type = FieldType::Long}}});
    // error is the expected DAO number, or 0 when the value is stored.
    struct Case { const char *field; QVariant value; int error; };
    // The five cases expecting 0 are the rows counted at the end: ten x's, the empty name, the
    // emoji name, 32767 and -32768. Small holds -32768 to 32767, so 32768 and -40000 overflow. Big
    // is a Long, and 2147483648 is one past its top.
    const Case cases[] = {
        {"Name", QString(10, u'x'), 0},
        {"Name", "", 0},
        {"Name", QString(11, u'x'), DbError::FieldTooSmall},
        // An emoji is one character though two UTF-16 units, as the engine's
        // length() counts it.
        {"Name", QString::fromUtf8("123456789\U0001F600"), 0},
        {"Name", QString::fromUtf8("1234567890\U0001F600"), DbError::FieldTooSmall},
        // Half a character would be stored changed: refused.
        {"Name", QString("ab") + QChar(0xD83D), DbError::ConversionError},
        {"Code", "", DbError::ZeroLengthNotAllowed},
        {"Small", 32767, 0},
        {"Small", -32768, 0},
        {"Small", 32768, DbError::NumericOverflow},
        {"Small", -40000, DbError::NumericOverflow},
        {"Small", "12x", DbError::ConversionError},
        {"Big", 2147483648LL, DbError::NumericOverflow},
    };
    // One recordset serves every case. cancelUpdate after each one discards a refused row, so the
    // next addNew starts clean.
    auto rs = db.openRecordset("T", RecordsetType::Table);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field + (" = " + c.value.toString().toStdString()));
        EXPECT_EQ(schemaErrorNumber([&] { rs->addNew(); rs->setValue(c.field, c.value); rs->update(); }), c.error);
        rs->cancelUpdate();
    }
    // Plain SQL meets the same limits in the engine itself.
    const int check = -SQLITE_CONSTRAINT_CHECK;
    EXPECT_EQ(schemaErrorNumber([&] { db.execute("INSERT INTO T (Name) VALUES (?)", {QString(11, u'x')}); }), check);
    EXPECT_EQ(schemaErrorNumber([&] { db.execute("INSERT INTO T (Small) VALUES (?)", {70000}); }), check);
    // Neither plain INSERT stored a row, so only the five accepted recordset rows remain.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM T").toInt(), 5);
}

namespace {

// A refusal reduced to comparable parts. The defaults (rule None, empty table, fields and words)
// are what refusalOf returns when nothing was thrown.
struct Refusal
{
    ConstraintFault::Rule rule = ConstraintFault::Rule::None;
    QString table;
    QStringList fields;
    QString words;
};

Refusal refusalOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DbError &e) {
        // Checks that a DbError is of the Constraint kind exactly when it names a rule.
        EXPECT_EQ(e.kind() == DbError::Kind::Constraint, e.constraint().rule != ConstraintFault::Rule::None) << e.what();
        // words holds the user-facing message, not the engine's text.
        return {e.constraint().rule, e.constraint().table, e.constraint().fields, e.message()};
    }
    return {};
}

void expectRefusal(const Refusal &said, const Refusal &expected)
{
    EXPECT_EQ(int(said.rule), int(expected.rule));
    EXPECT_EQ(said.table, expected.table);
    EXPECT_EQ(said.fields, expected.fields);
    EXPECT_EQ(said.words, expected.words);
}

} // namespace

// Each kind of constraint names its table, fields and rule, found in the
// schema, and is said in words from the field's caption and declared limit,
// the same from plain SQL and from a recordset; the engine's words ("CHECK
// constraint failed: ...") never reach the user. A field's name may hold a
// blank.
TEST_F(TableDefinitions, EachConstraintSaysItsTableFieldRuleAndWords)
{
    // Only Lname has a caption. The other fields are spoken from their names: MeetName as meet
    // name, IDNumber as ID number, Best Place as best place, Pool (m) as pool m. Lname does not
    // allow zero length, so its words add "and cannot be empty".
    db.createTable(TableDef{.name = "Meets", .fields = {FieldDef::autoIncrementKey("MeetKey"),
                                                       {.name = "MeetName", .type = FieldType::Text, .size = 100, .defaultValue = "", .allowZeroLength = true},
                                                       {.name = "Lname", .type = FieldType::Text, .size = 16, .caption = "last name"},
                                                       {.name = "IDNumber", .type = FieldType::Text, .size = 16, .allowZeroLength = true},
                                                       {.name = "Course", .type = FieldType::Integer},
                                                       {.name = "Best Place", .type = FieldType::Long},
                                                       {.name = "Pool (m)", .type = FieldType::Text, .size = 4, .allowZeroLength = true}}});
    db.createIndex("Meets", {.name = "ID", .field = "IDNumber", .unique = true});
    db.createIndex("Meets", {.name = "Held", .field = "MeetName", .unique = true, .moreFields = {"Course"}});
    db.createTable(TableDef{.name = "Families", .fields = {FieldDef::autoIncrementKey("Parentkey")}});
    db.createTable(TableDef{.name = "Kids", .fields = {FieldDef::autoIncrementKey("KidKey"), {.name = "ParentKey", .type = FieldType::Long}}});
    // The key field is spelled Parentkey in Families and ParentKey in Kids, so each refusal shows
    // which side's field it names.
    db.createRelation({.name = "FamilyKids", .table = "Families", .foreignTable = "Kids", .field = "Parentkey", .foreignField = "ParentKey"});
    // Notes is made with plain SQL and an engine REFERENCES clause, not a relation. Its refusal
    // therefore has the ForeignKey rule with no table or fields, and generic words.
    db.execute("CREATE TABLE Notes (Body TEXT NOT NULL, KidRef INTEGER REFERENCES Kids(KidKey))");
    db.execute("INSERT INTO Meets (MeetName, Lname, IDNumber, Course) VALUES ('Spring', 'Lee', '12', 1)");
    db.execute("INSERT INTO Families DEFAULT VALUES");
    db.execute("INSERT INTO Kids (ParentKey) VALUES (1)");

    using Rule = ConstraintFault::Rule;
    struct Case { QString sql; QVariantList values; Refusal refusal; };
    // Every case is refused, so Meets still holds its single row at the end. A missing parent
    // names the parent table Families and its Parentkey field. Deleting a parent with children
    // names the child table Kids and its ParentKey field.
    const Case cases[] = {
        {"INSERT INTO Meets (MeetName, Lname) VALUES (?, 'Lee')", {QString(101, u'x')},
         {Rule::TextLength, "Meets", {"MeetName"}, "The meet name takes at most 100 characters."}},
        {"UPDATE Meets SET Lname = ?", {QString(17, u'x')},
         {Rule::TextLength, "Meets", {"Lname"}, "The last name takes at most 16 characters and cannot be empty."}},
        {"UPDATE Meets SET Lname = ?", {""}, {Rule::TextLength, "Meets", {"Lname"}, "The last name takes at most 16 characters and cannot be empty."}},
        {"UPDATE Meets SET \"Pool (m)\" = ?", {"50 m."}, {Rule::TextLength, "Meets", {"Pool (m)"}, "The pool m takes at most 4 characters."}},
        {"UPDATE Meets SET Course = ?", {70000}, {Rule::WholeRange, "Meets", {"Course"}, "The course takes a whole number from -32768 to 32767."}},
        {"UPDATE Meets SET \"Best Place\" = ?", {Q_INT64_C(3000000000)},
         {Rule::WholeRange, "Meets", {"Best Place"}, "The best place takes a whole number from -2147483648 to 2147483647."}},
        {"INSERT INTO Meets (MeetName, Lname, IDNumber) VALUES ('Fall', 'Ray', ?)", {"12"},
         {Rule::Unique, "Meets", {"IDNumber"}, "There is already one with this ID number: each must be different."}},
        {"INSERT INTO Meets (MeetKey, Lname) VALUES (?, 'Ray')", {1}, {Rule::Unique, "Meets", {"MeetKey"}, "There is already one with this meet key: each must be different."}},
        {"INSERT INTO Meets (MeetName, Course, Lname) VALUES (?, 1, 'Ray')", {"Spring"},
         {Rule::Unique, "Meets", {"MeetName", "Course"}, "There is already one with this meet name and course: each must be different."}},
        {"INSERT INTO Notes (Body) VALUES (?)", {QVariant()}, {Rule::NotNull, "Notes", {"Body"}, "The body cannot be left empty."}},
        {"INSERT INTO Kids (ParentKey) VALUES (?)", {99},
         {Rule::RelatedRecordRequired, "Families", {"Parentkey"},
          "You cannot add or change a record because a related record is required in table 'Families'."}},
        {"DELETE FROM Families WHERE Parentkey = ?", {1},
         {Rule::RelatedRecordsExist, "Kids", {"ParentKey"}, "The record cannot be deleted or changed because table 'Kids' includes related records."}},
        {"INSERT INTO Notes (Body, KidRef) VALUES ('x', ?)", {99}, {Rule::ForeignKey, "", {},
          "The record cannot be added, changed or deleted: a related record is required, or other records are related to it."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.sql + " " + c.values.value(0).toString()).toStdString());
        expectRefusal(refusalOf([&] { db.execute(c.sql, c.values); }), c.refusal);
    }
    auto rs = db.openRecordset("Meets", RecordsetType::Table);
    rs->addNew();
    // A recordset refuses the value at setValue, before update, and uses the same words as SQL.
    EXPECT_EQ(refusalOf([&] { rs->setValue("MeetName", QString(101, u'x')); }).words, "The meet name takes at most 100 characters.");
    // A null string from a recordset gives the "cannot be left empty" words, while an empty string
    // through SQL gives the length-and-empty words.
    EXPECT_EQ(refusalOf([&] { rs->setValue("Lname", QString()); }).words, "The last name cannot be left empty.");
    rs->cancelUpdate();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Meets").toInt(), 1);
    EXPECT_EQ(db.tableDef("meets").field("Lname").caption, "last name");
}

// A file made before the checks were named reports a check by its text: the
// field is found by the check it was given, in the right table where two
// tables have a field of that name, and said in its caption and limit.
TEST_F(TableDefinitions, AnOlderFilesUnnamedChecksNameTheirFieldAndAreSaidInItsWords)
{
    {
        // The old-style file is written directly through SQLite at the fixture's path, with CHECKs
        // that carry no names. Both tables have an Lname field, each with its own limit.
        sqlite3 *old = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &old), SQLITE_OK);
        const char *schema =
            "CREATE TABLE \"Kids\" (\"KidKey\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"Lname\" NONEMPTY TEXT(16) COLLATE NOCASE CHECK(length(\"Lname\") <= 16 AND \"Lname\" <> ''), "
            "\"Nickname\" TEXT(15) COLLATE NOCASE DEFAULT '' CHECK(length(\"Nickname\") <= 15), "
            "\"Billnum\" SMALLINT CHECK(\"Billnum\" BETWEEN -32768 AND 32767), "
            "\"SquadKey\" INTEGER CHECK(\"SquadKey\" BETWEEN -2147483648 AND 2147483647));"
            "CREATE TABLE \"Coaches\" (\"CoachKey\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"Lname\" TEXT(20) COLLATE NOCASE DEFAULT '' CHECK(length(\"Lname\") <= 20));"
            "INSERT INTO Kids (Lname) VALUES ('Lee');";
        ASSERT_EQ(sqlite3_exec(old, schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(old);
        // The block closes this connection before db opens the same file.
        sqlite3_close(old);
    }
    db.open(dbPath());
    // Captions are set after opening, so the words below come from the captions and not from the
    // field names.
    db.setCaption("Kids", "Lname", "last name");
    db.setCaption("Coaches", "Lname", "coach's last name");
    using Rule = ConstraintFault::Rule;
    struct Case { QString sql; QVariant value; Refusal refusal; };
    const Case cases[] = {
        {"UPDATE Kids SET Lname = ?", QString(17, u'x'),
         {Rule::TextLength, "Kids", {"Lname"}, "The last name takes at most 16 characters and cannot be empty."}},
        {"UPDATE Kids SET Lname = ?", "", {Rule::TextLength, "Kids", {"Lname"}, "The last name takes at most 16 characters and cannot be empty."}},
        {"INSERT INTO Coaches (Lname) VALUES (?)", QString(21, u'x'),
         {Rule::TextLength, "Coaches", {"Lname"}, "The coach's last name takes at most 20 characters."}},
        {"UPDATE Kids SET Nickname = ?", QString(16, u'x'), {Rule::TextLength, "Kids", {"Nickname"}, "The nickname takes at most 15 characters."}},
        {"UPDATE Kids SET Billnum = ?", 40000, {Rule::WholeRange, "Kids", {"Billnum"}, "The billnum takes a whole number from -32768 to 32767."}},
        {"UPDATE Kids SET SquadKey = ?", Q_INT64_C(-3000000000),
         {Rule::WholeRange, "Kids", {"SquadKey"}, "The squad key takes a whole number from -2147483648 to 2147483647."}},
    };
    // Each field is found from its CHECK's text within its own table. The Coaches case names
    // Coaches and its limit of 20, not the Kids limit of 16.
    for (const Case &c : cases) {
        SCOPED_TRACE((c.sql + " " + c.value.toString()).toStdString());
        expectRefusal(refusalOf([&] { db.execute(c.sql, {c.value}); }), c.refusal);
    }
    // Reopening shows that the caption was stored in the file, not only held in memory.
    db.close();
    db.open(dbPath());
    EXPECT_EQ(db.tableDef("Kids").field("Lname").caption, "last name");
}

TEST_F(TableDefinitions, SingleValuesAreRoundedToFloat)
{
    db.createTable(TableDef{.name = "T", .fields = {FieldDef::autoIncrementKey("K"), {.name = "Time", .type = FieldType::Single}}});
    auto rs = db.openRecordset("T", RecordsetType::Table);
    rs->addNew();
    // A Single field stores the value rounded to float precision. The recordset hands back a
    // Float, and the engine holds double(61.23f), which differs from 61.23.
    rs->setValue("Time", 61.23);
    rs->update();
    rs->moveFirst();
    EXPECT_EQ(rs->value("Time").metaType().id(), QMetaType::Float);
    EXPECT_EQ(rs->value("Time").toFloat(), 61.23f);
    EXPECT_EQ(db.scalar("SELECT Time FROM T").toDouble(), double(61.23f));
    EXPECT_NE(double(61.23f), 61.23);
}

TEST_F(TableDefinitions, DefaultsApplyOnlyToRowsAddedAfterTheField)
{
    makeKids();
    // Ann is stored before the three fields exist.
    addKid("Ann", "Lee");
    db.addField("Kids", {.name = "UsCitizen", .type = FieldType::Boolean, .defaultValue = "-1"});
    db.addField("Kids", {.name = "Middle", .type = FieldType::Text, .size = 15, .defaultValue = "", .allowZeroLength = true});
    db.addField("Kids", {.name = "Deaf", .type = FieldType::Boolean});
    addKid("Bo", "Lee");

    auto rs = db.openRecordset("SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Snapshot);
    // Ann gets none of the defaults: UsCitizen reads false, Middle reads Null. Only Bo, added
    // afterwards, gets -1 (true) and the empty string. Deaf has no default and reads false for
    // both rows.
    EXPECT_EQ(walk(*rs, "UsCitizen"), (QVariantList{false, true}));
    EXPECT_EQ(walk(*rs, "Middle"), (QVariantList{QVariant(), QString("")}));
    EXPECT_EQ(walk(*rs, "Deaf"), (QVariantList{false, false}));
    EXPECT_EQ(db.tableDef("Kids").field("UsCitizen").defaultValue, std::optional<QString>("-1"));

    // A new row takes the defaults as soon as it is started.
    auto table = db.openRecordset("Kids", RecordsetType::Table);
    // addNew fills in the defaults at once, before update. Frname takes its empty default, and
    // Birthday, which has none, stays Null.
    table->addNew();
    EXPECT_EQ(table->value("UsCitizen"), QVariant(true));
    EXPECT_EQ(table->value("Frname"), QVariant(QString("")));
    EXPECT_EQ(table->value("Birthday"), QVariant());
}

TEST_F(TableDefinitions, AddingAFieldTheTableHasFailsAndChangesNothing)
{
    makeKids();
    addKid("Ann", "Lee");
    const TableDef before = db.tableDef("Kids");
    try {
        // The duplicate differs only in case and is caught by the engine: the message and a
        // nonzero SQLite code come from it.
        db.addField("kids", {.name = "LNAME", .type = FieldType::Long});
        FAIL() << "the field exists";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains("duplicate column", Qt::CaseInsensitive)) << e.what();
        EXPECT_NE(e.sqliteCode(), 0);
    }
    // The failed addField left the field count unchanged.
    EXPECT_EQ(db.tableDef("Kids").fields.size(), before.fields.size());
    EXPECT_THROW(db.addField("NoSuchTable", {.name = "X", .type = FieldType::Long}), DbError);
}

// A field added where another program dropped one of its name gets its own
// caption, or none, not the one the dropped field left behind.
TEST_F(TableDefinitions, AFieldAddedInPlaceOfADroppedOneHasItsOwnCaption)
{
    db.createTable(TableDef{.name = "T", .fields = {FieldDef::autoIncrementKey("K"), {.name = "Place", .type = FieldType::Integer, .caption = "finish"},
                                                    {.name = "Points", .type = FieldType::Single, .caption = "score"}}});
    // Plain SQL drops the columns without going through db, so the old captions are left behind in
    // the file.
    db.execute("ALTER TABLE T DROP COLUMN Place");
    db.execute("ALTER TABLE T DROP COLUMN Points");
    // addField has to replace that leftover caption with its own. Points gives none and so must
    // read back empty.
    db.addField("T", {.name = "Place", .type = FieldType::Integer, .caption = "place"});
    db.addField("T", {.name = "Points", .type = FieldType::Single});
    // Reopening makes the check read the captions stored in the file.
    db.close();
    db.open(dbPath());
    EXPECT_EQ(db.tableDef("T").field("Place").caption, "place");
    EXPECT_EQ(db.tableDef("T").field("Points").caption, "");
}

TEST_F(TableDefinitions, AutoIncrementKeysStartAtOneAndAreNeverReused)
{
    makeKids();
    EXPECT_EQ(addKid("A", "A"), 1);
    EXPECT_EQ(addKid("B", "B"), 2);
    EXPECT_EQ(addKid("C", "C"), 3);
    // A deleted key is not handed out again: after key 3 is deleted the next key is 4.
    db.execute("DELETE FROM Kids WHERE KidKey = 3");
    EXPECT_EQ(addKid("D", "D"), 4);
    db.execute("DELETE FROM Kids");
    // Even with the table emptied and compacted, the next key continues at 5.
    db.compact();
    EXPECT_EQ(addKid("E", "E"), 5);
}

TEST_F(TableDefinitions, CreatingATableKeepsFieldOrderAndRefusesDuplicates)
{
    makeKids();
    QStringList names;
    for (const FieldDef &f : db.tableDef("KIDS").fields)
        names << f.name;
    EXPECT_EQ(names, (QStringList{"KidKey", "Frname", "Lname", "Active", "Birthday", "Billnum", "ParentKey"}));
    // A table name that is already taken, in any case, gives TableExists.
    EXPECT_EQ(schemaErrorNumber([&] { makeKids(); }), DbError::TableExists);
    EXPECT_EQ(schemaErrorNumber([&] { db.createTable({.name = "kids", .fields = {{.name = "X", .type = FieldType::Long}}}); }), DbError::TableExists);
    EXPECT_EQ(schemaErrorNumber([&] {
        // Two fields whose names differ only in case are refused as FieldDefinedTwice.
        db.createTable({.name = "Two", .fields = {{.name = "X", .type = FieldType::Long}, {.name = "x", .type = FieldType::Integer}}});
    }), DbError::FieldDefinedTwice);
    // None of the refused creations left a table behind.
    EXPECT_EQ(db.tableNames(), QStringList{"Kids"});
}

TEST_F(TableDefinitions, IndexesReadBackAndRefuseMissingFieldsAndTakenNames)
{
    makeKids();
    // The new index stores the field in its declared case, Frname. The other three indexes come
    // from makeKids.
    db.createIndex("kids", {.name = "frname", .field = "FRNAME"}); // on a stored table
    const TableDef def = db.tableDef("Kids");
    QStringList shown;
    for (const IndexDef &i : def.indexes)
        shown << QString("%1:%2:%3:%4").arg(i.name, i.field).arg(i.primary).arg(i.unique);
    EXPECT_EQ(shown, (QStringList{"KidKey:KidKey:1:1", "Lname:Lname:0:0", "Billnum:Billnum:0:0", "frname:Frname:0:0"}));

    // Each refusal leaves the index count at four: a missing field gives ItemNotFound, a name
    // taken in another case gives IndexExists, and a second primary index gives PrimaryKeyExists.
    EXPECT_EQ(schemaErrorNumber([&] { db.createIndex("Kids", {.name = "Nick", .field = "Nickname"}); }), DbError::ItemNotFound);
    EXPECT_EQ(schemaErrorNumber([&] { db.createIndex("Kids", {.name = "LNAME", .field = "Frname"}); }), DbError::IndexExists);
    EXPECT_EQ(schemaErrorNumber([&] { db.createIndex("Kids", {.name = "Other", .field = "Billnum", .primary = true}); }), DbError::PrimaryKeyExists);
    EXPECT_EQ(db.tableDef("Kids").indexes.size(), 4);
}

TEST_F(TableDefinitions, IndexNamesBelongToTheirTable)
{
    for (const char *table : {"Meets", "SwimEvents"}) {
        // Both tables get an index with the same name, meetkey.
        db.createTable({.name = table,
                        .fields = {FieldDef::autoIncrementKey(QString(table) + "Key"), {.name = "Meetkey", .type = FieldType::Long}},
                        .indexes = {{.name = "meetkey", .field = "Meetkey"}}});
    }
    EXPECT_EQ(db.tableDef("Meets").index("MEETKEY").field, QString("Meetkey"));
    EXPECT_EQ(db.tableDef("SwimEvents").index("meetkey").name, QString("meetkey"));
    // Stored qualified, so the engine's one namespace holds both.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name LIKE '%.meetkey'").toInt(), 2);
    auto rs = db.openRecordset("SwimEvents", RecordsetType::Table);
    // setIndex finds the index by a name in another case.
    EXPECT_NO_THROW(rs->setIndex("MeetKey"));
}

TEST_F(TableDefinitions, NamesAndTextMatchWithoutRegardToCase)
{
    makeKids();
    for (const char *name : {"bo", "ann", "Cy", "ANDY"})
        addKid(name, "Lee");
    // Table names, field names and text values all match without regard to case: ANN finds ann.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM kids WHERE FRNAME = ?", {"ANN"}).toInt(), 1);
    auto rs = db.openRecordset("select frname from KIDS order by Frname", RecordsetType::Snapshot);
    // The sort ignores case, giving ANDY, ann, bo, Cy, and the field is read as FrName.
    EXPECT_EQ(texts(walk(*rs, "FrName")), (QStringList{"ANDY", "ann", "bo", "Cy"}));
    EXPECT_TRUE(db.hasTable("kIDs"));
    EXPECT_FALSE(db.hasTable("corvalin_keys"));
}

TEST_F(TableDefinitions, DroppingATableRemovesItsKeyRecord)
{
    makeKids();
    db.dropTable("kids");
    EXPECT_FALSE(db.hasTable("Kids"));
    // The recreated table lists no indexes, so nothing from the dropped table's indexes carries
    // over.
    db.createTable({.name = "Kids", .fields = {FieldDef::autoIncrementKey("KidKey")}});
    EXPECT_TRUE(db.tableDef("Kids").indexes.isEmpty());
}

TEST_F(TableDefinitions, AnIndexOverSeveralFieldsKeepsTheirOrderAndServesItsQuery)
{
    makeKids();
    db.createIndex("Kids", {.name = "ByFamily", .field = "parentkey", .moreFields = {"Active"}});
    const IndexDef index = db.tableDef("Kids").index("byfamily");
    // fields() lists the index's fields in declared order and declared case, even though they were
    // given in lowercase.
    EXPECT_EQ(index.fields(), (QStringList{"ParentKey", "Active"}));
    EXPECT_FALSE(index.unique);
    QString plan;
    const auto steps = db.openRecordset("EXPLAIN QUERY PLAN SELECT * FROM Kids WHERE ParentKey = 1 AND Active = -1", RecordsetType::Snapshot);
    for (; !steps->eof(); steps->moveNext())
        plan += steps->value("detail").toString();
    // The query plan names the index by its table-qualified name, Kids.ByFamily.
    EXPECT_TRUE(plan.contains("Kids.ByFamily")) << plan.toStdString();
    // A missing field in moreFields is refused the same way as a missing first field.
    EXPECT_EQ(schemaErrorNumber([&] { db.createIndex("Kids", {.name = "Two", .field = "ParentKey", .moreFields = {"Nothing"}}); }),
              DbError::ItemNotFound);
}
