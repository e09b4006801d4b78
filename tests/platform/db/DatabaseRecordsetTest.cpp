/*
 * Tests recordsets opened as tables, dynasets or snapshots over five seeded kids. It covers moving
 * in both directions, seeking by index on table recordsets, finding by bound conditions on the
 * other kinds, bookmarks, record counts and case-blind field lookup. Failures are checked through
 * errorNumber, which runs a lambda and yields the DbError number raised. AllSources, describe,
 * open, walk and texts come from the fixture and let one test body run over every kind of source.
 */
#include "RecordsetFixture.h"

namespace {

// Gives these tests their own suite name over the fixture.
class Recordsets : public RecordsetFixture
{
};

} // namespace

TEST_F(Recordsets, MoveThroughEveryTypeInBothDirections)
{
    for (const Source &s : AllSources) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        // With rows present the recordset starts on the first, so bof is false; walking to the end
        // leaves eof true, and any further move or read raises NoCurrentRecord.
        EXPECT_FALSE(rs->bof());
        EXPECT_EQ(rs->value("frname"), QVariant("Ann")); // the first row is current when it opens
        EXPECT_EQ(texts(walk(*rs, "FRNAME")), (QStringList{"Ann", "bob", "Cy", "Di", "Ed"}));
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(errorNumber([&] { rs->moveNext(); }), DbError::NoCurrentRecord);
        EXPECT_EQ(errorNumber([&] { rs->value("Frname"); }), DbError::NoCurrentRecord);
        // From past the end, movePrevious lands on the last row, Ed.
        rs->movePrevious();
        EXPECT_EQ(rs->value("Frname"), QVariant("Ed"));
        QStringList backwards;
        for (rs->moveLast(); !rs->bof(); rs->movePrevious())
            backwards << rs->value("Frname").toString();
        EXPECT_EQ(backwards, (QStringList{"Ed", "Di", "Cy", "bob", "Ann"}));
        // Past the front, movePrevious raises too, yet moveNext from there returns to the first
        // row, read here by column number.
        EXPECT_EQ(errorNumber([&] { rs->movePrevious(); }), DbError::NoCurrentRecord);
        rs->moveNext();
        EXPECT_EQ(rs->value(1), QVariant("Ann"));
    }
}

TEST_F(Recordsets, AnEmptyRecordsetIsAtBothEnds)
{
    db.execute("DELETE FROM Kids");
    for (const Source &s : AllSources) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        // With no rows, a recordset is before the first row and after the last at once, so
        // moveFirst and moveLast have nowhere to go.
        EXPECT_TRUE(rs->bof());
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(rs->recordCount(), 0);
        EXPECT_EQ(errorNumber([&] { rs->moveFirst(); }), DbError::NoCurrentRecord);
        EXPECT_EQ(errorNumber([&] { rs->moveLast(); }), DbError::NoCurrentRecord);
        EXPECT_EQ(errorNumber([&] { rs->value("Frname"); }), DbError::NoCurrentRecord);
    }
}

TEST_F(Recordsets, RecordCountIsExactForTablesAndCountsRowsReachedForDynasets)
{
    // A table recordset knows its five rows at once. A dynaset counts only the rows it has
    // reached: 1 on opening, 3 after two moves and 5 after moveLast.
    auto table = db.openRecordset("Kids", RecordsetType::Table);
    EXPECT_EQ(table->recordCount(), 5);
    auto rs = db.openRecordset("SELECT * FROM Kids WHERE KidKey > ?", RecordsetType::Dynaset, {0});
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveNext();
    rs->moveNext();
    EXPECT_EQ(rs->recordCount(), 3);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 5);
    // The dynaset's own insert raises its count to 6, and removing its first row brings it back to
    // 5; the table count read afterwards is also 5.
    rs->addNew();
    rs->setValue("Frname", "Fay");
    rs->update();
    EXPECT_EQ(rs->recordCount(), 6);
    rs->moveFirst();
    rs->remove();
    EXPECT_EQ(rs->recordCount(), 5);
    EXPECT_EQ(table->recordCount(), 5);
}

TEST_F(Recordsets, TableTypeFollowsItsIndexAndSeeks)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    EXPECT_EQ(errorNumber([&] { rs->seek("=", "Lee"); }), DbError::NoCurrentIndex);
    rs->setIndex("lname");
    EXPECT_EQ(texts(walk(*rs, "Frname")), (QStringList{"Di", "Ann", "Cy", "bob", "Ed"})); // case-blind, equal names by key

    struct Case { const char *index; const char *comparison; QVariant key; const char *found; };
    // Each case seeks with one comparison. Text keys match without regard to case, and > or <
    // picks the nearest row past the key in index order. A miss sets noMatch and leaves no current
    // row, and index names also match without regard to case.
    const Case cases[] = {
        {"Lname", "=", "LEE", "Ann"},
        {"Lname", ">=", "M", "bob"},
        {"Lname", ">", "Lee", "bob"},
        {"Lname", "<=", "lee", "Cy"},
        {"Lname", "<", "Lee", "Di"},
        {"Lname", "=", "Nobody", nullptr},
        {"Lname", "<", "A", nullptr},
        {"Billnum", "=", 2, "Cy"},
        {"Billnum", ">", 2, "Ann"},
        {"Billnum", "=", 70000, nullptr},
        {"KidKey", "=", 4, "Di"},
        {"kidkey", ">=", 6, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.index) + " " + c.comparison + " " + c.key.toString().toStdString());
        rs->setIndex(c.index);
        EXPECT_EQ(rs->seek(c.comparison, c.key), c.found != nullptr);
        EXPECT_EQ(rs->noMatch(), c.found == nullptr);
        if (c.found)
            EXPECT_EQ(rs->value("Frname"), QVariant(c.found));
        else
            EXPECT_EQ(errorNumber([&] { rs->value("Frname"); }), DbError::NoCurrentRecord);
    }
    // Moving on from a seek follows the index through equal keys.
    rs->setIndex("Billnum");
    // Cy and Di share Billnum 2, so from Cy moveNext goes to Di and then to the next bill number,
    // Ann; two steps back return to Cy.
    rs->seek("=", 2);
    rs->moveNext();
    EXPECT_EQ(rs->value("Frname"), QVariant("Di"));
    rs->moveNext();
    EXPECT_EQ(rs->value("Frname"), QVariant("Ann"));
    rs->movePrevious();
    rs->movePrevious();
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    // An index name the table lacks raises ItemNotFound.
    EXPECT_EQ(errorNumber([&] { rs->setIndex("Nickname"); }), DbError::ItemNotFound);
}

TEST_F(Recordsets, NullKeysComeFirstInIndexOrder)
{
    // With bob and Ed set to NULL, both sort ahead of every number in key order, and the backward
    // walk is the exact reverse.
    db.execute("UPDATE Kids SET Billnum = NULL WHERE Frname IN ('bob', 'Ed')");
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    rs->setIndex("Billnum");
    EXPECT_EQ(texts(walk(*rs, "Frname")), (QStringList{"bob", "Ed", "Cy", "Di", "Ann"}));
    QStringList backwards;
    for (rs->moveLast(); !rs->bof(); rs->movePrevious())
        backwards << rs->value("Frname").toString();
    EXPECT_EQ(backwards, (QStringList{"Ann", "Di", "Cy", "Ed", "bob"}));
}

TEST_F(Recordsets, SeekAndFindBelongToTheirTypes)
{
    auto table = db.openRecordset("Kids", RecordsetType::Table);
    // Find calls belong to non-table recordsets and setIndex or seek to table recordsets; each
    // used on the wrong kind raises OperationNotSupported. A table recordset needs a table name,
    // not a query, and an unknown table raises InputTableNotFound.
    EXPECT_EQ(errorNumber([&] { table->findFirst("Frname = ?", {"Ann"}); }), DbError::OperationNotSupported);
    auto dynaset = db.openRecordset("Kids", RecordsetType::Dynaset);
    EXPECT_EQ(errorNumber([&] { dynaset->setIndex("Lname"); }), DbError::OperationNotSupported);
    EXPECT_EQ(errorNumber([&] { dynaset->seek("=", "Lee"); }), DbError::OperationNotSupported);
    EXPECT_EQ(errorNumber([&] { db.openRecordset("SELECT * FROM Kids", RecordsetType::Table); }), DbError::InputTableNotFound);
    EXPECT_EQ(errorNumber([&] { db.openRecordset("Swimmers", RecordsetType::Dynaset); }), DbError::InputTableNotFound);
}

TEST_F(Recordsets, FindMovesToRowsMatchingABoundCondition)
{
    addKid("Pat", "O'Brien", 4);
    auto rs = db.openRecordset("SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset);
    // LEE finds the Lee rows, Ann and then Cy, in key order.
    EXPECT_TRUE(rs->findFirst("Lname = ?", {"LEE"}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Ann"));
    EXPECT_TRUE(rs->findNext("Lname = ?", {"LEE"}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    EXPECT_FALSE(rs->findNext("Lname = ?", {"LEE"}));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy")); // no match leaves the row alone
    // findLast searches back from the end and findPrevious back from the current row.
    EXPECT_TRUE(rs->findLast("billnum = ?", {2}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Di"));
    EXPECT_TRUE(rs->findPrevious("billnum = ?", {2}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    EXPECT_TRUE(rs->findFirst("lname = ? AND billnum > ?", {"o'brien", 3}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Pat"));
    EXPECT_FALSE(rs->findFirst("Frname LIKE ?", {"Z%"}));
    // A column the table lacks, named in the condition, raises a DbError.
    EXPECT_THROW(rs->findFirst("Nickname = ?", {"X"}), DbError);
}

TEST_F(Recordsets, FindByAWholeNumberMatchesAsTheEngineDoes)
{
    // Ed has the text 5 as last name and parent key 7; no other row has parent key 7.
    addKid("Ed", "5", 1, 7);
    addKid("Flo", "Lee", 1, QVariant()); // no family
    auto rs = db.openRecordset("SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset);
    // qlonglong and int are both whole numbers and match ParentKey 7 alike, so findNext from Ed
    // finds nothing more.
    EXPECT_TRUE(rs->findFirst("ParentKey = ?", {qlonglong(7)}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Ed"));
    EXPECT_FALSE(rs->findNext("parentkey = ?", {7}));
    EXPECT_FALSE(rs->findFirst("ParentKey = ?", {0})); // Null is no number
    EXPECT_FALSE(rs->findFirst("Lname = ?", {5}));     // text is not the number
    EXPECT_TRUE(rs->findFirst("Lname = ?", {"5"}));
    EXPECT_TRUE(rs->findFirst("ParentKey = ?", {7.0})); // not a whole number type: the engine compares
}

TEST_F(Recordsets, BookmarksReturnToTheirRow)
{
    for (const Source &s : AllSources) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        rs->moveNext();
        rs->moveNext();
        // Two moves from the first row reach Cy; the bookmark brings the recordset back there
        // after moveLast.
        const Recordset::Bookmark cy = rs->bookmark();
        rs->moveLast();
        rs->setBookmark(cy);
        EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
        // With no row added or changed, lastModified raises NoCurrentRecord for every kind.
        EXPECT_EQ(errorNumber([&] { rs->lastModified(); }), DbError::NoCurrentRecord);
    }
    auto rs = db.openRecordset("Kids", RecordsetType::Dynaset);
    const Recordset::Bookmark ann = rs->bookmark();
    // A bookmark to a removed row raises RecordDeleted; 99, which was never handed out, raises
    // InvalidBookmark.
    rs->remove();
    EXPECT_EQ(errorNumber([&] { rs->setBookmark(ann); }), DbError::RecordDeleted);
    EXPECT_EQ(errorNumber([&] { rs->setBookmark(99); }), DbError::InvalidBookmark);
}

TEST_F(Recordsets, FieldsAreFoundByNameWithoutRegardToCase)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Dynaset);
    // Names keep the case they were created with, in table order, while lookups by name ignore
    // case.
    EXPECT_EQ(rs->fieldNames(), (QStringList{"KidKey", "Frname", "Lname", "Active", "Birthday", "Billnum", "ParentKey"}));
    EXPECT_EQ(rs->fieldIndex("LNAME"), 2);
    EXPECT_EQ(rs->field("billNUM").type, FieldType::Integer);
    EXPECT_EQ(rs->value("kidKEY"), QVariant(1));
    EXPECT_EQ(errorNumber([&] { rs->value("Nickname"); }), DbError::ItemNotFound);

    // Names beyond ASCII, two names equal but for case (the first wins), and
    // each kind of text a caller may pass.
    auto named = db.openRecordset(QString::fromUtf8("SELECT Frname AS Größe, Lname AS GRÖSSE, Billnum AS Äpfel, "
                                                    "Active AS ÄPFEL, Birthday AS Born, ParentKey AS BORN FROM Kids ORDER BY KidKey"),
                                  RecordsetType::Snapshot);
    const QString pfel = QString::fromUtf8("äPFEL");
    struct Case
    {
        QAnyStringView name;
        int index;
    };
    // Case folding reaches letters beyond ASCII, so äpfel and ÄPFEL find column 2 through every
    // view type. ß does not fold to SS, so GRÖSSE finds column 1 rather than column 0. A dropped
    // letter, a trailing space, an empty name or a null view finds nothing.
    const Case cases[] = {
        {u"äpfel", 2},
        {pfel, 2},
        {QStringView(pfel), 2},
        {QUtf8StringView("ÄPFEL"), 2},
        {"größe", 0},
        {QLatin1StringView("GR\xd6\xdf" "E"), 0},
        {"GRÖSSE", 1},
        {"BORN", 4},
        {u"BORN", 4},
        {"born", 4},
        {"Äpfe", -1},
        {"äpfel ", -1},
        {"", -1},
        {QStringView(), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(named->fieldIndex(c.name), c.index) << c.name.toString().toStdString();
    EXPECT_EQ(named->value(u"äPFEL"), QVariant(3)) << "Ann's bill number, not her Active";
    EXPECT_EQ(errorNumber([&] { named->value("Äpfe"); }), DbError::ItemNotFound);
}

TEST_F(Recordsets, APositionedTableRecordsetHoldsNothingBack)
{
    // Cy is given an Active value and a birthday so that every field has something to compare.
    db.execute("UPDATE Kids SET Active = -1, Birthday = '2012-05-06' WHERE Frname = 'Cy'");
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    rs->setIndex("Billnum");
    ASSERT_TRUE(rs->seek("=", 2));
    QVariantList before;
    for (int i = 0; i < rs->fieldCount(); ++i)
        before << rs->value(i);
    addKid("Gus", "Ode", 5); // a write outside a transaction
    // Checkpoint, compact, adding a column and a rolled-back transaction all succeed while the
    // table recordset sits on Cy. Its values stay as they were, with the birthday as a QDate, and
    // moveNext still follows the Billnum index to Di.
    EXPECT_TRUE(db.checkpoint());
    EXPECT_NO_THROW(db.compact());
    EXPECT_NO_THROW(db.addField("Kids", {.name = "Nickname", .type = FieldType::Text, .size = 15, .allowZeroLength = true}));
    db.beginTrans();
    db.execute("DELETE FROM Kids WHERE Frname = 'Gus'");
    db.rollback();
    QVariantList after;
    for (int i = 0; i < rs->fieldCount(); ++i)
        after << rs->value(i);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after[4], QVariant(QDate(2012, 5, 6)));
    rs->moveNext();
    EXPECT_EQ(rs->value("Frname"), QVariant("Di"));
}

TEST_F(Recordsets, ClosedRecordsetsRefuseWork)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    auto other = db.openRecordset("Kids", RecordsetType::Dynaset);
    rs->close();
    EXPECT_FALSE(rs->isOpen());
    // A closed recordset raises ObjectInvalid rather than NoCurrentRecord.
    EXPECT_EQ(errorNumber([&] { rs->moveFirst(); }), DbError::ObjectInvalid);
    db.close(); // closes the recordsets still open
    EXPECT_FALSE(other->isOpen());
    EXPECT_EQ(errorNumber([&] { other->value("Frname"); }), DbError::ObjectInvalid);
}

// The statement a read keeps for the next call must survive a reader that
// runs the same query, and enough others to empty the statement cache.
TEST_F(Recordsets, ReadRowsMayRunQueriesInsideTheReader)
{
    // Bill numbers of at least 2 give Ann, Cy and Di, while at least 3 gives Ann alone, so each
    // outer row pairs with Ann.
    const QString byName = "SELECT Frname FROM Kids WHERE Billnum >= ? ORDER BY Frname";
    QStringList pairs;
    db.readRows(byName, {2}, [&](const Statement &outer) {
        const QString name = outer.column(0).toString();
        db.readRows(byName, {3}, [&](const Statement &inner) { pairs << name + "/" + inner.column(0).toString(); });
        // Each query differs in its text, so each takes its own statement while the outer read is
        // still stepping.
        for (int i = 0; i < 100; ++i)
            db.scalar(QStringLiteral("SELECT %1").arg(i));
    });
    EXPECT_EQ(pairs, (QStringList{"Ann/Ann", "Cy/Ann", "Di/Ann"}));
    // Adding a column changes the table's schema; the same query text run afterwards still reads
    // all five names.
    db.addField("Kids", {.name = "Nickname", .type = FieldType::Text, .size = 15, .allowZeroLength = true});
    QStringList names;
    db.readRows(byName, {0}, [&](const Statement &row) { names << row.column(0).toString(); });
    EXPECT_EQ(names, (QStringList{"Ann", "bob", "Cy", "Di", "Ed"}));
}
