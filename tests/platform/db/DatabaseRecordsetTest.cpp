#include "DbFixture.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "support/CurrencyTestAccess.h"

#include <QDate>

namespace {

int errorNumber(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DbError &e) {
        return e.number();
    }
    return 0;
}

struct Source
{
    const char *source;
    RecordsetType type;
};

std::string describe(const Source &s)
{
    const char *types[] = {"table", "dynaset", "snapshot"};
    return std::string(types[int(s.type)]) + " of " + s.source;
}

const Source AllSources[] = {
    {"Kids", RecordsetType::Table},
    {"kids", RecordsetType::Dynaset},
    {"Kids", RecordsetType::Snapshot},
    {"SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset},
    {"SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Snapshot},
};

} // namespace

class Recordsets : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeKids();
        addKid("Ann", "Lee", 3);
        addKid("bob", "Ode", 1);
        addKid("Cy", "lee", 2);
        addKid("Di", "Adams", 2);
        addKid("Ed", "Zed", 0);
    }
    std::unique_ptr<Recordset> open(const Source &s) { return db.openRecordset(s.source, s.type); }
};

TEST_F(Recordsets, MoveThroughEveryTypeInBothDirections)
{
    for (const Source &s : AllSources) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        EXPECT_FALSE(rs->bof());
        EXPECT_EQ(rs->value("frname"), QVariant("Ann")); // the first row is current when it opens
        EXPECT_EQ(texts(walk(*rs, "FRNAME")), (QStringList{"Ann", "bob", "Cy", "Di", "Ed"}));
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(errorNumber([&] { rs->moveNext(); }), DbError::NoCurrentRecord);
        EXPECT_EQ(errorNumber([&] { rs->value("Frname"); }), DbError::NoCurrentRecord);
        rs->movePrevious();
        EXPECT_EQ(rs->value("Frname"), QVariant("Ed"));
        QStringList backwards;
        for (rs->moveLast(); !rs->bof(); rs->movePrevious())
            backwards << rs->value("Frname").toString();
        EXPECT_EQ(backwards, (QStringList{"Ed", "Di", "Cy", "bob", "Ann"}));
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
    auto table = db.openRecordset("Kids", RecordsetType::Table);
    EXPECT_EQ(table->recordCount(), 5);
    auto rs = db.openRecordset("SELECT * FROM Kids WHERE KidKey > ?", RecordsetType::Dynaset, {0});
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveNext();
    rs->moveNext();
    EXPECT_EQ(rs->recordCount(), 3);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 5);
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
    rs->seek("=", 2);
    rs->moveNext();
    EXPECT_EQ(rs->value("Frname"), QVariant("Di"));
    rs->moveNext();
    EXPECT_EQ(rs->value("Frname"), QVariant("Ann"));
    rs->movePrevious();
    rs->movePrevious();
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    EXPECT_EQ(errorNumber([&] { rs->setIndex("Nickname"); }), DbError::ItemNotFound);
}

TEST_F(Recordsets, NullKeysComeFirstInIndexOrder)
{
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
    EXPECT_EQ(errorNumber([&] { table->findFirst("Frname = ?", {"Ann"}); }), DbError::OperationNotSupported);
    auto dynaset = db.openRecordset("Kids", RecordsetType::Dynaset);
    EXPECT_EQ(errorNumber([&] { dynaset->setIndex("Lname"); }), DbError::OperationNotSupported);
    EXPECT_EQ(errorNumber([&] { dynaset->seek("=", "Lee"); }), DbError::OperationNotSupported);
    EXPECT_EQ(errorNumber([&] { db.openRecordset("SELECT * FROM Kids", RecordsetType::Table); }), DbError::InputTableNotFound);
    EXPECT_EQ(errorNumber([&] { db.openRecordset("Swimmers", RecordsetType::Dynaset); }), DbError::InputTableNotFound);
}

TEST_F(Recordsets, EditingWorksTheSameOnTablesAndDynasets)
{
    for (const Source &s : {AllSources[0], AllSources[1], AllSources[3]}) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        rs->moveNext(); // bob
        rs->addNew();
        EXPECT_EQ(rs->editMode(), Recordset::EditMode::Add);
        rs->setValue("Frname", "Fay");
        rs->setValue("lname", "Lee");
        rs->update();
        EXPECT_EQ(rs->value("Frname"), QVariant("bob")); // back where it was
        rs->setBookmark(rs->lastModified());
        EXPECT_EQ(rs->value("Frname"), QVariant("Fay"));
        const int key = rs->value("KidKey").toInt();
        EXPECT_GE(key, 6);

        rs->edit();
        rs->setValue("Frname", "Faye");
        rs->update();
        EXPECT_EQ(rs->value("Frname"), QVariant("Faye"));
        rs->edit();
        rs->setValue("Frname", "Fiona");
        rs->cancelUpdate();
        EXPECT_EQ(rs->value("Frname"), QVariant("Faye"));
        EXPECT_EQ(db.scalar("SELECT Frname FROM Kids WHERE KidKey = ?", {key}), QVariant("Faye"));
        EXPECT_EQ(errorNumber([&] { rs->setValue("Frname", "X"); }), DbError::UpdateWithoutEdit);
        EXPECT_EQ(errorNumber([&] { rs->update(); }), DbError::UpdateWithoutEdit);
        rs->edit();
        EXPECT_EQ(errorNumber([&] { rs->setValue("KidKey", 99); }), DbError::FieldNotUpdatable);
        rs->cancelUpdate();

        rs->moveFirst(); // Ann
        rs->remove();
        EXPECT_EQ(errorNumber([&] { rs->value("Frname"); }), DbError::NoCurrentRecord);
        rs->moveNext();
        EXPECT_EQ(rs->value("Frname"), QVariant("bob"));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Frname = 'Ann'").toInt(), 0);

        // Restore the rows for the next type.
        db.execute("DELETE FROM Kids WHERE KidKey = ?", {key});
        db.execute("INSERT INTO Kids (KidKey, Frname, Lname, Billnum) VALUES (1, 'Ann', 'Lee', 3)");
    }
}

TEST_F(Recordsets, SnapshotsAreReadOnly)
{
    auto rs = db.openRecordset("SELECT * FROM Kids", RecordsetType::Snapshot);
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(errorNumber([&] { rs->addNew(); }), DbError::ReadOnly);
    EXPECT_EQ(errorNumber([&] { rs->edit(); }), DbError::ReadOnly);
    EXPECT_EQ(errorNumber([&] { rs->remove(); }), DbError::ReadOnly);
}

TEST_F(Recordsets, DynasetColumnsAreUpdatableWhenTheirRowKeyIsThere)
{
    db.createTable({.name = "Parents", .fields = {FieldDef::autoIncrementKey("ParentKey"),
                                                  {.name = "Lname1", .type = FieldType::Text, .size = 20, .allowZeroLength = true}}});
    db.execute("INSERT INTO Parents (Lname1) VALUES ('Lee')");
    db.execute("UPDATE Kids SET ParentKey = 1");
    auto rs = db.openRecordset("SELECT Kids.KidKey, Kids.Frname, Parents.Lname1 FROM Kids JOIN Parents ON Parents.ParentKey = Kids.ParentKey "
                               "WHERE Kids.Lname = ? ORDER BY Kids.Frname",
                               RecordsetType::Dynaset, {"LEE"});
    EXPECT_EQ(texts(walk(*rs, "Frname")), (QStringList{"Ann", "Cy"}));
    rs->moveFirst();
    rs->edit();
    rs->setValue("Frname", "Anne");
    EXPECT_EQ(errorNumber([&] { rs->setValue("Lname1", "Ode"); }), DbError::FieldNotUpdatable);
    rs->update();
    EXPECT_EQ(db.scalar("SELECT Frname FROM Kids WHERE KidKey = 1"), QVariant("Anne"));

    auto counts = db.openRecordset("SELECT Lname, count(*) AS n FROM Kids GROUP BY Lname", RecordsetType::Dynaset);
    EXPECT_FALSE(counts->updatable()); // no row key, and a computed column
    EXPECT_EQ(walk(*counts, "N"), (QVariantList{1, 2, 1, 1})); // Lee and lee are one name
}

TEST_F(Recordsets, FindMovesToRowsMatchingABoundCondition)
{
    addKid("Pat", "O'Brien", 4);
    auto rs = db.openRecordset("SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset);
    EXPECT_TRUE(rs->findFirst("Lname = ?", {"LEE"}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Ann"));
    EXPECT_TRUE(rs->findNext("Lname = ?", {"LEE"}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    EXPECT_FALSE(rs->findNext("Lname = ?", {"LEE"}));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy")); // no match leaves the row alone
    EXPECT_TRUE(rs->findLast("billnum = ?", {2}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Di"));
    EXPECT_TRUE(rs->findPrevious("billnum = ?", {2}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
    EXPECT_TRUE(rs->findFirst("lname = ? AND billnum > ?", {"o'brien", 3}));
    EXPECT_EQ(rs->value("Frname"), QVariant("Pat"));
    EXPECT_FALSE(rs->findFirst("Frname LIKE ?", {"Z%"}));
    EXPECT_THROW(rs->findFirst("Nickname = ?", {"X"}), DbError);
}

TEST_F(Recordsets, FindByAWholeNumberMatchesAsTheEngineDoes)
{
    addKid("Ed", "5", 1, 7);
    addKid("Flo", "Lee", 1, QVariant()); // no family
    auto rs = db.openRecordset("SELECT * FROM Kids ORDER BY KidKey", RecordsetType::Dynaset);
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
        const Recordset::Bookmark cy = rs->bookmark();
        rs->moveLast();
        rs->setBookmark(cy);
        EXPECT_EQ(rs->value("Frname"), QVariant("Cy"));
        EXPECT_EQ(errorNumber([&] { rs->lastModified(); }), DbError::NoCurrentRecord);
    }
    auto rs = db.openRecordset("Kids", RecordsetType::Dynaset);
    const Recordset::Bookmark ann = rs->bookmark();
    rs->remove();
    EXPECT_EQ(errorNumber([&] { rs->setBookmark(ann); }), DbError::RecordDeleted);
    EXPECT_EQ(errorNumber([&] { rs->setBookmark(99); }), DbError::InvalidBookmark);
}

TEST_F(Recordsets, ValuesAreConvertedToTheFieldTypeBothWays)
{
    db.createTable({.name = "Swims",
                    .fields = {FieldDef::autoIncrementKey("SwimKey"),
                               {.name = "Attached", .type = FieldType::Boolean},
                               {.name = "Swum", .type = FieldType::Date},
                               {.name = "Fee", .type = FieldType::Currency},
                               {.name = "Note", .type = FieldType::Text, .size = 20, .allowZeroLength = true}}});
    auto rs = db.openRecordset("Swims", RecordsetType::Table);
    struct Row { QVariant attached; QVariant swum; QVariant fee; QVariant note; };
    const Row rows[] = {
        {true, QDate(2024, 3, 9), QVariant::fromValue(CurrencyTestAccess::fromString("12.34").value()), "a"},
        {"No", "11/5/2023", 0.1, QVariant()},
        {QVariant(), QDateTime(QDate(2024, 3, 9), QTime(17, 30)), 7, ""},
    };
    for (const Row &r : rows) {
        rs->addNew();
        rs->setValue("Attached", r.attached);
        rs->setValue("Swum", r.swum);
        rs->setValue("Fee", r.fee);
        rs->setValue("Note", r.note);
        rs->update();
    }
    // Stored forms: True as -1, dates as ISO text, currency in ten-thousandths.
    auto stored = db.openRecordset("SELECT typeof(Attached) || ':' || Attached AS a, Swum || '' AS s, Fee + 0 AS f "
                                   "FROM Swims ORDER BY SwimKey", RecordsetType::Snapshot);
    EXPECT_EQ(texts(walk(*stored, "s")), (QStringList{"2024-03-09", "2023-11-05", "2024-03-09 17:30:00"}));
    EXPECT_EQ(texts(walk(*stored, "f")), (QStringList{"123400", "1000", "70000"}));
    EXPECT_EQ(walk(*stored, "a").first(), QVariant("integer:-1"));

    rs->moveFirst();
    EXPECT_EQ(rs->value("Attached"), QVariant(true));
    EXPECT_EQ(rs->value("Swum"), QVariant(QDate(2024, 3, 9)));
    EXPECT_EQ(rs->currency("Fee"), Currency::fromScaled(123400));
    rs->moveNext();
    EXPECT_EQ(rs->value("Attached"), QVariant(false));
    EXPECT_EQ(rs->value("Note"), QVariant()); // a Null text is a null QVariant
    EXPECT_EQ(rs->value("Fee").value<Currency>(), Currency::fromScaled(1000));
    rs->moveNext();
    EXPECT_EQ(rs->value("Attached"), QVariant(false)); // unset reads False
    EXPECT_EQ(rs->value("Swum"), QVariant(QDateTime(QDate(2024, 3, 9), QTime(17, 30))));
    EXPECT_EQ(rs->value("Note"), QVariant(QString("")));

    // Bound values take the same forms, so dates compare and sort as dates.
    auto after = db.openRecordset("SELECT * FROM Swims WHERE Swum >= ? AND Attached = ? ORDER BY Swum", RecordsetType::Snapshot,
                                  {QDate(2024, 1, 1), true});
    EXPECT_EQ(walk(*after, "SwimKey"), (QVariantList{1}));
    rs->moveNext();
    EXPECT_THROW(rs->edit(), DbError) << "past the end";
    rs->moveFirst();
    rs->edit();
    EXPECT_EQ(errorNumber([&] { rs->setValue("Swum", "13/45/2024"); }), DbError::ConversionError);
    // Money comes read by the amount reader: text, even "7", is none here.
    for (const char *text : {"7", "1,250.00", "1e3", "12.34567"})
        EXPECT_EQ(errorNumber([&] { rs->setValue("Fee", text); }), DbError::ConversionError) << text;
}

TEST_F(Recordsets, FieldsAreFoundByNameWithoutRegardToCase)
{
    auto rs = db.openRecordset("Kids", RecordsetType::Dynaset);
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

TEST_F(Recordsets, ATableWithoutKeyIsStillEditableByName)
{
    db.createTable({.name = "Notes", .fields = {{.name = "Line", .type = FieldType::Text, .size = 50, .allowZeroLength = true}}});
    db.execute("INSERT INTO Notes VALUES ('one')");
    auto byName = db.openRecordset("Notes", RecordsetType::Dynaset);
    EXPECT_EQ(byName->fieldNames(), QStringList{"Line"});
    byName->edit();
    byName->setValue("Line", "uno");
    byName->update();
    EXPECT_EQ(db.scalar("SELECT Line FROM Notes"), QVariant("uno"));
    auto bySql = db.openRecordset("SELECT * FROM Notes", RecordsetType::Dynaset);
    EXPECT_FALSE(bySql->updatable());
}

TEST_F(Recordsets, APositionedTableRecordsetHoldsNothingBack)
{
    db.execute("UPDATE Kids SET Active = -1, Birthday = '2012-05-06' WHERE Frname = 'Cy'");
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    rs->setIndex("Billnum");
    ASSERT_TRUE(rs->seek("=", 2));
    QVariantList before;
    for (int i = 0; i < rs->fieldCount(); ++i)
        before << rs->value(i);
    addKid("Gus", "Ode", 5); // a write outside a transaction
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
    EXPECT_EQ(errorNumber([&] { rs->moveFirst(); }), DbError::ObjectInvalid);
    db.close(); // closes the recordsets still open
    EXPECT_FALSE(other->isOpen());
    EXPECT_EQ(errorNumber([&] { other->value("Frname"); }), DbError::ObjectInvalid);
}

// The statement a read keeps for the next call must survive a reader that
// runs the same query, and enough others to empty the statement cache.
TEST_F(Recordsets, ReadRowsMayRunQueriesInsideTheReader)
{
    const QString byName = "SELECT Frname FROM Kids WHERE Billnum >= ? ORDER BY Frname";
    QStringList pairs;
    db.readRows(byName, {2}, [&](const Statement &outer) {
        const QString name = outer.column(0).toString();
        db.readRows(byName, {3}, [&](const Statement &inner) { pairs << name + "/" + inner.column(0).toString(); });
        for (int i = 0; i < 100; ++i)
            db.scalar(QStringLiteral("SELECT %1").arg(i));
    });
    EXPECT_EQ(pairs, (QStringList{"Ann/Ann", "Cy/Ann", "Di/Ann"}));
    db.addField("Kids", {.name = "Nickname", .type = FieldType::Text, .size = 15, .allowZeroLength = true});
    QStringList names;
    db.readRows(byName, {0}, [&](const Statement &row) { names << row.column(0).toString(); });
    EXPECT_EQ(names, (QStringList{"Ann", "bob", "Cy", "Di", "Ed"}));
}

// Rows kept by queueNew and written many to a statement are stored as
// update would store each, defaults and all, under keys given in the order
// kept; until written they are in no read.
TEST_F(Recordsets, QueuedRowsAreStoredAsRowsAddedOneByOne)
{
    const auto fill = [](Recordset &rs, int i) {
        rs.addNew();
        rs.setValue("Frname", QStringLiteral("F%1").arg(i));
        if (i % 3 == 0) {
            rs.setValue("lname", QStringLiteral("L%1").arg(i));
            rs.setValue("Active", true);
            rs.setValue("Birthday", QDate(2010, 1, 1).addDays(i));
            rs.setValue("Billnum", i % 100);
        } else if (i % 3 == 1) {
            rs.setValue("ParentKey", i);
        }
    };
    const QString rowOf = "SELECT Frname, Lname, Active, Birthday, Billnum, ParentKey FROM Kids WHERE KidKey = ?";
    // More rows than one statement holds, and a part of one.
    const int count = 600;
    for (const Source &s : {AllSources[0], AllSources[1]}) {
        SCOPED_TRACE(describe(s));
        auto rs = open(s);
        const int before = db.scalar("SELECT count(*) FROM Kids").toInt();
        std::vector<Recordset::Bookmark> single;
        for (int i = 0; i < count; ++i) {
            fill(*rs, i);
            rs->update();
            single.push_back(rs->lastModified());
        }
        for (int i = 0; i < count; ++i) {
            fill(*rs, i);
            rs->queueNew();
        }
        EXPECT_EQ(rs->editMode(), Recordset::EditMode::None);
        EXPECT_EQ(rs->queuedCount(), count);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), before + count);
        const std::vector<Recordset::Bookmark> queued = rs->writeQueued();
        EXPECT_EQ(rs->queuedCount(), 0);
        ASSERT_EQ(queued.size(), size_t(count));
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids").toInt(), before + 2 * count);
        for (int i = 0; i < count; ++i) {
            rs->setBookmark(queued[size_t(i)]);
            ASSERT_EQ(rs->value("Frname"), QVariant(QStringLiteral("F%1").arg(i))) << i;
            rs->setBookmark(single[size_t(i)]);
            const QVariant singleKey = rs->value("KidKey");
            rs->setBookmark(queued[size_t(i)]);
            const QVariant queuedKey = rs->value("KidKey");
            QStringList stored[2];
            db.readRows(rowOf, {singleKey}, [&](const Statement &row) {
                for (int c = 0; c < row.columnCount(); ++c)
                    stored[0] << row.column(c).toString() + (row.columnIsNull(c) ? "(null)" : "");
            });
            db.readRows(rowOf, {queuedKey}, [&](const Statement &row) {
                for (int c = 0; c < row.columnCount(); ++c)
                    stored[1] << row.column(c).toString() + (row.columnIsNull(c) ? "(null)" : "");
            });
            ASSERT_EQ(stored[1], stored[0]) << i;
        }
        EXPECT_TRUE(rs->writeQueued().empty());
    }
}

// A queued row that sets its own key, or leaves a column to a default the
// engine works out, is stored and bookmarked as update() stores it: rows
// added one by one to a twin table hold the same keys and values.
TEST_F(Recordsets, QueuedRowsWithTheirOwnKeysAndWorkedOutDefaultsMatchUpdate)
{
    for (const char *table : {"ByUpdate", "ByQueue"})
        db.execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, Name TEXT, "
                                  "Two INTEGER DEFAULT (1+1), Made DATETIME DEFAULT CURRENT_DATE)")
                       .arg(table));
    struct Row
    {
        const char *name;
        QVariant id;
        QVariant two;
    };
    // b sets its own key between rows that do not; c sets Two, a and d leave
    // it to its default.
    const Row rows[] = {{"a", {}, {}}, {"b", 100, {}}, {"c", {}, 5}, {"d", {}, {}}, {"e", 50, 7}, {"f", {}, {}}};
    const auto fill = [](Recordset &rs, const Row &row) {
        rs.addNew();
        rs.setValue("Name", row.name);
        if (!row.id.isNull())
            rs.setValue("ID", row.id);
        if (!row.two.isNull())
            rs.setValue("Two", row.two);
    };
    auto byUpdate = db.openRecordset("ByUpdate", RecordsetType::Table);
    auto byQueue = db.openRecordset("ByQueue", RecordsetType::Table);
    for (const Row &row : rows) {
        fill(*byUpdate, row);
        byUpdate->update();
        fill(*byQueue, row);
        byQueue->queueNew();
    }
    const std::vector<Recordset::Bookmark> bookmarks = byQueue->writeQueued();
    ASSERT_EQ(bookmarks.size(), std::size(rows));
    for (size_t i = 0; i < bookmarks.size(); ++i) {
        byQueue->setBookmark(bookmarks[i]);
        EXPECT_EQ(byQueue->value("Name").toString(), rows[i].name) << i;
    }
    const auto stored = [&](const QString &table) {
        QStringList lines;
        db.readRows(QStringLiteral("SELECT ID, Name, Two, typeof(Two), Made, typeof(Made) FROM %1 ORDER BY ID").arg(table), {},
                    [&](const Statement &row) {
                        QStringList cells;
                        for (int c = 0; c < row.columnCount(); ++c)
                            cells << row.column(c).toString();
                        lines << cells.join(u'|');
                    });
        return lines;
    };
    const QStringList expected = stored("ByUpdate");
    EXPECT_EQ(stored("ByQueue"), expected);
    // a was given key 1, and took Two's worked-out default and today's date.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(expected.first(), QStringLiteral("1|a|2|integer|%1|text").arg(QDate::currentDate().toString(Qt::ISODate)));
}

// A row the engine refuses fails the write: nothing of it is kept for the
// next write, and the caller's transaction takes none of the rows.
TEST_F(Recordsets, AQueuedRowRefusedFailsTheWholeWrite)
{
    db.createIndex("Kids", IndexDef{.name = "OneFamily", .field = "ParentKey", .unique = true});
    auto rs = db.openRecordset("Kids", RecordsetType::Table);
    db.beginTrans();
    for (int family : {40, 41, 40}) {
        rs->addNew();
        rs->setValue("Frname", "New");
        rs->setValue("ParentKey", family);
        rs->queueNew();
    }
    try {
        rs->writeQueued();
        ADD_FAILURE() << "a row the engine refuses was written";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint) << e.message().toStdString();
    }
    EXPECT_EQ(rs->queuedCount(), 0);
    db.rollback();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Frname = 'New'").toInt(), 0);
    EXPECT_EQ(errorNumber([&] { rs->queueNew(); }), DbError::UpdateWithoutEdit);
}
