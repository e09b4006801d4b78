/*
 * Tests the relations that tie a parent table's key to a field of a foreign table. SetUp builds
 * Parents and Kids, stores two parents and one kid, and only then creates the relation, so the
 * relation is made over rows already present. Each test then checks one thing against that shared
 * state: how relations are listed and named, how SQL and recordsets are refused, when a relation
 * cannot be made, what dropping one frees, and the index a relation puts on its foreign field.
 * refusal reduces a DbError to a number by its message text so expectations can compare plain
 * values.
 */
#include "DbFixture.h"

#include "platform/db/DbError.h"

class Relations : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        // Auto-increment keys start at one, so Lee gets ParentKey 1 and Ode gets 2; the tests
        // below rely on these numbers.
        db.createTable({.name = "Parents", .fields = {FieldDef::autoIncrementKey("ParentKey"),
                                                      {.name = "Lname1", .type = FieldType::Text, .size = 20, .allowZeroLength = true}}});
        makeKids();
        db.execute("INSERT INTO Parents (Lname1) VALUES ('Lee')");
        db.execute("INSERT INTO Parents (Lname1) VALUES ('Ode')");
        addKid("Ann", "Lee", 1, 1); // rows stored before the relation
        // The table names are given in a different case from their declarations; the listing test
        // shows they are stored with the tables' own case.
        db.createRelation({.name = "Parentkey_Parentkey_1", .table = "parents", .foreignTable = "KIDS", .field = "ParentKey"});
    }

    // The DAO number of the refusal, or 0 when the statement went through.
    int refusal(const QString &sql, const QVariantList &params = {})
    {
        // Only DbError is caught: any other exception ends the test. A DbError whose text matches
        // neither rule returns -1, so an unexpected refusal fails the comparison instead of
        // passing as 0.
        try {
            db.execute(sql, params);
        } catch (const DbError &e) {
            return e.message().contains("includes related records") ? DbError::RelatedRecordsExist
                   : e.message().contains("related record is required") ? DbError::RelatedRecordRequired : -1;
        }
        return 0;
    }
};

TEST_F(Relations, AreListedByNameWithoutRegardToCase)
{
    db.createTable({.name = "Bills", .fields = {FieldDef::autoIncrementKey("BillKey"), {.name = "kidkey", .type = FieldType::Long}}});
    db.createRelation({.name = "kidkey_kidkey_1", .table = "Kids", .foreignTable = "Bills", .field = "kidkey"});
    QStringList names;
    // Only .field was given at creation, so foreignField reads back as that same name.
    for (const RelationDef &r : db.relations())
        names << QString("%1 %2>%3.%4").arg(r.name, r.table, r.foreignTable, r.foreignField);
    EXPECT_EQ(names, (QStringList{"Parentkey_Parentkey_1 Parents>Kids.ParentKey", "kidkey_kidkey_1 Kids>Bills.kidkey"}));
    EXPECT_TRUE(db.relation("KIDKEY_KIDKEY_1").has_value());
    try {
        // A name differing only in case from an existing relation counts as taken.
        db.createRelation({.name = "PARENTKEY_parentkey_1", .table = "Parents", .foreignTable = "Kids", .field = "ParentKey"});
        FAIL() << "the name is taken";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), DbError::ObjectExists);
    }
}

TEST_F(Relations, ForeignRowsMustNameAnExistingParentOrNone)
{
    struct Case { const char *what; QString sql; QVariantList params; int refused; };
    // The cases run in order on one database and build on each other. Moving Ann to parent 2 is
    // what makes deleting or re-keying 2 fail and deleting 1 succeed. Key 0 is checked like any
    // other key; only Null means no parent.
    const Case cases[] = {
        {"existing parent", "INSERT INTO Kids (Frname, ParentKey) VALUES ('Bo', ?)", {2}, 0},
        {"no parent (Null)", "INSERT INTO Kids (Frname, ParentKey) VALUES ('Cy', ?)", {QVariant()}, 0},
        {"missing parent", "INSERT INTO Kids (Frname, ParentKey) VALUES ('Di', ?)", {99}, DbError::RelatedRecordRequired},
        {"zero is not none", "INSERT INTO Kids (Frname, ParentKey) VALUES ('Ed', ?)", {0}, DbError::RelatedRecordRequired},
        {"moved to a missing parent", "UPDATE Kids SET ParentKey = ? WHERE Frname = 'Ann'", {7}, DbError::RelatedRecordRequired},
        {"moved to another parent", "UPDATE Kids SET ParentKey = ? WHERE Frname = 'Ann'", {2}, 0},
        {"parent with children deleted", "DELETE FROM Parents WHERE ParentKey = ?", {2}, DbError::RelatedRecordsExist},
        {"parent with children re-keyed", "UPDATE Parents SET ParentKey = 9 WHERE ParentKey = ?", {2}, DbError::RelatedRecordsExist},
        {"parent without children deleted", "DELETE FROM Parents WHERE ParentKey = ?", {1}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refusal(c.sql, c.params), c.refused) << c.what;
    // Three kids remain (Ann, Bo and Cy) and one parent (Ode). Each refused statement left no row
    // behind.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Parents").toInt(), 1);
}

TEST_F(Relations, RecordsetsMeetTheSameRule)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    // The orphan is refused at update, not at setValue; cancelUpdate drops the pending row before
    // the next recordset opens.
    rs->addNew();
    rs->setValue("ParentKey", 42);
    EXPECT_THROW(rs->update(), DbError);
    rs->cancelUpdate();
    // A new dynaset stands on the first parent, Lee, who is Ann's parent.
    auto parents = db.openRecordset("Parents", RecordsetType::Dynaset);
    EXPECT_THROW(parents->remove(), DbError); // the first family has a child
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Parents").toInt(), 2);
}

TEST_F(Relations, CannotBeMadeOverRowsThatBreakTheRuleNorOnMissingFields)
{
    db.createTable({.name = "Bills", .fields = {FieldDef::autoIncrementKey("BillKey"), {.name = "KidKey", .type = FieldType::Long}}});
    // Kid 77 does not exist, so this row would already break a relation on KidKey.
    db.execute("INSERT INTO Bills (KidKey) VALUES (77)");
    EXPECT_THROW(db.createRelation({.name = "kidkey_kidkey_1", .table = "Kids", .foreignTable = "Bills", .field = "KidKey"}), DbError);
    EXPECT_THROW(db.createRelation({.name = "x_x_1", .table = "Kids", .foreignTable = "Bills", .field = "NoField"}), DbError);
    // Neither failed attempt left a relation behind; only the one from SetUp remains.
    EXPECT_EQ(db.relations().size(), 1);
    // The orphan row is accepted, so the refused relation enforces nothing.
    EXPECT_EQ(refusal("INSERT INTO Bills (KidKey) VALUES (78)"), 0);
}

TEST_F(Relations, DroppingARelationEndsItsRuleAndFreesItsTables)
{
    // Parents cannot be dropped while the relation binds it.
    EXPECT_THROW(db.dropTable("Parents"), DbError);
    // The relation is found by a name in another case.
    db.dropRelation("parentkey_parentkey_1");
    EXPECT_TRUE(db.relations().isEmpty());
    EXPECT_EQ(refusal("INSERT INTO Kids (ParentKey) VALUES (99)"), 0);
    EXPECT_NO_THROW(db.dropTable("Parents"));
}

// When the foreign table has no index on the foreign field, the relation adds one named after
// itself. When an existing index starts with that field, none is added. When the relation's name
// is already taken by an index, the new one gets the suffix _fk.
TEST_F(Relations, IndexTheForeignFieldUnlessAnIndexBeginsWithIt)
{
    // Made in SetUp: Kids had no index on ParentKey.
    EXPECT_EQ(db.tableDef("Kids").index("Parentkey_Parentkey_1").field, QString("ParentKey"));
    // Bills has an index over kidkey and more, and one taking the relation's name on another field.
    db.createTable({.name = "Bills",
                    .fields = {FieldDef::autoIncrementKey("BillKey"), {.name = "kidkey", .type = FieldType::Long},
                               {.name = "BillType", .type = FieldType::Long}},
                    .indexes = {{.name = "ByKid", .field = "KidKey", .moreFields = {"BillType"}}}});
    // ByKid starts with KidKey, which matches kidkey without regard to case, so Bills keeps its
    // single index.
    db.createRelation({.name = "kidkey_kidkey_1", .table = "Kids", .foreignTable = "Bills", .field = "kidkey"});
    EXPECT_EQ(db.tableDef("Bills").indexes.size(), 1);
    db.createTable({.name = "Swims",
                    .fields = {FieldDef::autoIncrementKey("SwimKey"), {.name = "kidkey", .type = FieldType::Long}},
                    .indexes = {{.name = "KIDKEY_KIDKEY_2", .field = "SwimKey", .primary = true, .unique = true}}});
    // Swims already has KIDKEY_KIDKEY_2 on another field, so the index made here is named
    // kidkey_kidkey_2_fk.
    db.createRelation({.name = "kidkey_kidkey_2", .table = "Kids", .foreignTable = "Swims", .field = "kidkey"});
    EXPECT_EQ(db.tableDef("Swims").index("kidkey_kidkey_2_fk").field, QString("kidkey"));
}

TEST_F(Relations, IndexRelationsGivesOlderDatabasesTheIndexesOnce)
{
    // As a database made before relations were indexed.
    db.execute("DROP INDEX \"Kids.Parentkey_Parentkey_1\"");
    // The index is dropped in the engine under its table-qualified name; indexIndex then reports
    // it missing with a negative value.
    EXPECT_LT(db.tableDef("Kids").indexIndex("Parentkey_Parentkey_1"), 0);
    db.indexRelations();
    db.indexRelations();
    // Four indexes: the three Kids already had plus the restored one. The second indexRelations
    // call added nothing.
    EXPECT_EQ(db.tableDef("Kids").indexes.size(), 4);
    EXPECT_EQ(db.tableDef("Kids").index("Parentkey_Parentkey_1").field, QString("ParentKey"));
}
