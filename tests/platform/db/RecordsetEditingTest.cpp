#include "RecordsetFixture.h"

namespace {

class RecordsetEditing : public RecordsetFixture
{
};

} // namespace

TEST_F(RecordsetEditing, EditingWorksTheSameOnTablesAndDynasets)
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

TEST_F(RecordsetEditing, SnapshotsAreReadOnly)
{
    auto rs = db.openRecordset("SELECT * FROM Kids", RecordsetType::Snapshot);
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(errorNumber([&] { rs->addNew(); }), DbError::ReadOnly);
    EXPECT_EQ(errorNumber([&] { rs->edit(); }), DbError::ReadOnly);
    EXPECT_EQ(errorNumber([&] { rs->remove(); }), DbError::ReadOnly);
}

TEST_F(RecordsetEditing, DynasetColumnsAreUpdatableWhenTheirRowKeyIsThere)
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

TEST_F(RecordsetEditing, ValuesAreConvertedToTheFieldTypeBothWays)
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

TEST_F(RecordsetEditing, ATableWithoutKeyIsStillEditableByName)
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

// Rows kept by queueNew and written many to a statement are stored as
// update would store each, defaults and all, under keys given in the order
// kept; until written they are in no read.
TEST_F(RecordsetEditing, QueuedRowsAreStoredAsRowsAddedOneByOne)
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
TEST_F(RecordsetEditing, QueuedRowsWithTheirOwnKeysAndWorkedOutDefaultsMatchUpdate)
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
TEST_F(RecordsetEditing, AQueuedRowRefusedFailsTheWholeWrite)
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
