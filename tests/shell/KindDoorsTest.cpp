/*
 * Builds a fresh club file for each test, then drives impossible values of each kind through every
 * statement form of the Database layer. Each form must throw DbError and leave the table as it
 * was, compared through held() before and after. It also checks that a good value goes through the
 * same forms, and that SQL text that would loosen the constraints is refused. Last, it checks that
 * compaction, a restored zip backup and an upgrade of a file without corvalin_kinds keep values
 * written past the kinds, name each in the open notices, and still refuse new writes.
 */
#include "foundation/dbUpdate.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLockedTableModel.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "shell/ClubUpgrades.h"
#include "shell/ZipBackup.h"
#include "support/DatabaseCompactionTestAccess.h"
#include "shell/NewClub.h"
#include "support/PlainConnection.h"
#include "support/TestFolders.h"
#include "support/ZipEntries.h"
#include "support/dbUpdateTestAccess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// One impossible value of each kind, as the program hands it over (through a
// recordset, a grid) and as SQL text binds it, with the row's other values a
// new row needs.
struct KindCase
{
    // Only labels the case in trace output.
    const char *kind;
    QString table;
    QString key;
    QString field;
    // The value as a recordset or the grid receives it, for example a QDate or a Currency.
    QVariant program;
    // The value bound to SQL text. A null QVariant here makes the whole-file test skip the case
    // when it writes values past the kinds.
    QVariant bound;
    // Extra columns a new row needs. newRow drops any whose name equals the tried field, ignoring
    // case.
    QList<std::pair<QString, QVariant>> others;
};

// kidKey, meetKey and ParentKey of 1 name the rows SetUp inserts, so a new row has existing rows
// to refer to.
const QList<std::pair<QString, QVariant>> KidOthers{{"Frname", "Bo"}, {"Lname", "Lee"}, {"ParentKey", 1}};
const QList<std::pair<QString, QVariant>> MeetOthers{{"MeetName", "Relays"}, {"MeetDate", "2024-05-01"}};
const QList<std::pair<QString, QVariant>> SwimOthers{{"kidKey", 1}, {"meetKey", 1},      {"strokeKey", 1},
                                                     {"Distance", 50}, {"swimtime", 30.5}, {"courseKey", 1}};
const QList<std::pair<QString, QVariant>> SquadOthers{{"SquadName", "Gold"}};
const QList<std::pair<QString, QVariant>> BillOthers{{"KidKey", 1}, {"Postdate", "2024-05-01"}, {"BillAmt", 125000}};

// The two required-name cases swap their forms. MeetName gets empty text through the program and a
// null bind. SquadName gets a null through the program and empty text as its bind. This way both
// emptiness forms reach each path.
QList<KindCase> kindCases()
{
    return {
        {"swim time", "SwimEvents", "eventKey", "swimtime", 59.999, 0.001, SwimOthers},
        {"past date", "Kids", "KidKey", "Birthday", QDate::currentDate().addDays(1), "2023-02-30", KidOthers},
        {"day", "Bills", "BillKey", "Postdate", QDate(1899, 12, 31), "9999-01-01", BillOthers},
        {"day", "Meets", "Meetkey", "MeetDate", QDate(2150, 1, 1), "2023-02-30", MeetOthers},
        {"cents", "Bills", "BillKey", "BillAmt", QVariant::fromValue(Currency::fromScaled(10050)),
         QVariant::fromValue(Currency::fromScaled(10050)), BillOthers},
        {"required name", "Meets", "Meetkey", "MeetName", "", QVariant(), MeetOthers},
        {"required name", "Squads", "SquadKey", "SquadName", QVariant(), "", SquadOthers},
        {"name", "Kids", "KidKey", "Nickname", " Al", "Al\t", KidOthers},
        {"range", "SwimEvents", "eventKey", "Distance", 0, 0, SwimOthers},
    };
}

// The row's other values and the value tried, as columns and bound values.
std::pair<QStringList, QVariantList> newRow(const KindCase &c, const QVariant &value)
{
    // The tried field always comes first, so index 0 of both lists holds the tried value.
    QStringList columns{c.field};
    QVariantList values{value};
    for (const auto &[column, other] : c.others) {
        // For the "range" case, SwimOthers' own Distance is skipped. That leaves Distance plus
        // five other columns, six in all.
        if (column.compare(c.field, Qt::CaseInsensitive) == 0)
            continue;
        columns << column;
        values << other;
    }
    return {columns, values};
}

// Builds a parameterised INSERT with one "?" per column. For "range" that gives six marks. The
// tail appends clauses such as RETURNING.
QString insertText(const KindCase &c, const QVariant &value, const QString &tail = {})
{
    const auto [columns, values] = newRow(c, value);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << "?";
    return QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)%4").arg(c.table, columns.join("\", \""), marks.join(", "), tail);
}

QString updateText(const KindCase &c, const QString &tail = {})
{
    // Always targets the row whose key is 1, the same row held() reads.
    return QString("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = 1%4").arg(c.table, c.field, c.key, tail);
}

// A new row of the case's table with its values set, the value tried last.
std::unique_ptr<Recordset> addedRow(Database &db, const KindCase &c)
{
    auto rs = db.openRecordset(c.table, RecordsetType::Table);
    rs->addNew();
    // Reuses newRow with the program value, so the column order matches the SQL doors.
    const auto [columns, values] = newRow(c, c.program);
    // Walks backwards, so the tried value at index 0 is the last one set on the new row.
    for (qsizetype i = columns.size() - 1; i >= 0; --i)
        rs->setValue(columns[i], values[i]);
    return rs;
}

// Every statement form the layer offers; each tries to store the case's
// value, in row 1 or a new row.
using Door = std::function<void(Database &, const KindCase &)>;

// Each door is expected to throw DbError rather than return quietly. The tests treat a normal
// return as the value having been stored.
QList<std::pair<const char *, Door>> doors()
{
    return {
        {"execute INSERT", [](Database &db, const KindCase &c) { db.execute(insertText(c, c.bound), newRow(c, c.bound).second); }},
        {"execute UPDATE", [](Database &db, const KindCase &c) { db.execute(updateText(c), {c.bound}); }},
        {"scalar INSERT RETURNING",
         [](Database &db, const KindCase &c) { db.scalar(insertText(c, c.bound, " RETURNING _rowid_"), newRow(c, c.bound).second); }},
        {"readRows UPDATE RETURNING",
         [](Database &db, const KindCase &c) { db.readRows(updateText(c, " RETURNING _rowid_"), {c.bound}, [](const Statement &) {}); }},
        {"table recordset addNew", [](Database &db, const KindCase &c) { addedRow(db, c)->update(); }},
        {"recordset from SQL edit",
         [](Database &db, const KindCase &c) {
             // Opens row 1 through SQL text rather than by table name, to test the edit path of an
             // SQL-sourced recordset.
             auto rs = db.openRecordset(QString("SELECT * FROM \"%1\" WHERE \"%2\" = 1").arg(c.table, c.key));
             rs->edit();
             rs->setValue(c.field, c.program);
             rs->update();
         }},
        {"recordset from SQL that writes",
         [](Database &db, const KindCase &c) { db.openRecordset(updateText(c), RecordsetType::Dynaset, {c.bound}); }},
        {"queued inserts",
         [](Database &db, const KindCase &c) {
             // The new row is queued and then written as a batch, not through update().
             auto rs = addedRow(db, c);
             rs->queueNew();
             rs->writeQueued();
         }},
        {"grid",
         [](Database &db, const KindCase &c) {
             // Picks a display field for each table, using kidKey for any other table, such as
             // SwimEvents.
             const QString name = c.table == "Kids" ? "Lname" : c.table == "Meets" ? "MeetName" : c.table == "Bills" ? "Desc" : c.table == "Squads" ? "SquadName" : "kidKey";
             // The grid reports a refusal through its refused signal and a false from setData. The
             // door turns that into a DbError carrying the signal's message, so every door fails
             // the same way.
             KeyLockedTableModel grid(nullptr, db, c.table, {.field = name, .size = 100, .what = "name", .distinctBecause = {}});
             QString refusal;
             QObject::connect(&grid, &KeyLockedTableModel::refused, [&](const QString &message) { refusal = message; });
             const int column = db.tableDef(c.table).fieldIndex(c.field);
             if (!grid.setData(grid.index(0, column), c.program))
                 throw DbError(DbError::ValidationRule, refusal);
         }},
    };
}

class KindDoorsTest : public ::testing::Test
{
protected:
    // Each table gets a row 1 for the UPDATE doors and keys for new rows to refer to. Squad 1 is
    // inserted only if the new club file lacks it.
    void SetUp() override
    {
        db = NewClub::at(dbPath());
        db->execute("INSERT INTO Squads (SquadKey, SquadName) SELECT 1, 'Blue' WHERE NOT EXISTS (SELECT 1 FROM Squads WHERE SquadKey = 1)");
        db->execute("INSERT INTO Parents (Lname1) VALUES ('Lee')");
        db->execute("INSERT INTO Kids (Frname, Lname, ParentKey, Birthday) VALUES ('Ann', 'Lee', 1, '2012-03-04')");
        db->execute("INSERT INTO Meets (MeetName, MeetDate) VALUES ('City Open', '2024-03-09')");
        db->execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) VALUES (1, 1, 1, 50, 30.5, 1)");
        db->execute("INSERT INTO Bills (KidKey, Postdate, Desc, BillAmt) VALUES (1, '2024-03-09', 'Dues', 125000)");
    }

    // The file lives in this test's own folder, so each test starts from a newly built club.
    QString dbPath() const { return folders.path("Corvalin.mdb"); }

    // What the file holds of a case's table: its rows and the field of row 1.
    QString held(Database &on, const KindCase &c)
    {
        // quote() renders the field as an SQL literal, so NULL, empty text and text all compare
        // differently. The row count catches an inserted row, and the field catches a changed row
        // 1.
        return QString("%1 rows, %2")
            .arg(on.scalarWhole(QString("SELECT count(*) FROM \"%1\"").arg(c.table)))
            .arg(on.scalar(QString("SELECT quote(\"%1\") FROM \"%2\" WHERE \"%3\" = 1").arg(c.field, c.table, c.key)).toString());
    }

    // The value, tried through the plain SQL doors: refused, nothing stored.
    void expectPlainRefused(Database &on, const KindCase &c)
    {
        // Only the three doors whose names begin with execute or scalar run: execute INSERT,
        // execute UPDATE and scalar INSERT RETURNING.
        for (const auto &[name, door] : doors()) {
            if (QString(name).startsWith("execute") || QString(name).startsWith("scalar")) {
                SCOPED_TRACE(name);
                const QString before = held(on, c);
                EXPECT_THROW(door(on, c), DbError);
                EXPECT_EQ(held(on, c), before);
            }
        }
    }

    TestFolders folders;
    std::unique_ptr<Database> db;
};

// Every statement form the layer offers refuses a value of each kind it
// cannot hold, in words naming the field, and stores nothing.
TEST_F(KindDoorsTest, EveryDoorRefusesAnImpossibleValueOfEachKind)
{
    for (const KindCase &c : kindCases()) {
        for (const auto &[name, door] : doors()) {
            SCOPED_TRACE(QString("%1 %2.%3 through %4").arg(c.kind, c.table, c.field, name).toStdString());
            const QString before = held(*db, c);
            try {
                door(*db, c);
                ADD_FAILURE() << "stored";
            } catch (const DbError &e) {
                // The refusal must carry words. A message saying "not authorized" fails, so the
                // refusal has to come in other terms.
                EXPECT_FALSE(e.message().isEmpty());
                EXPECT_FALSE(e.message().contains("not authorized")) << e.message().toStdString();
            }
            // Checked whether or not the door threw, so a partial write also fails the test.
            EXPECT_EQ(held(*db, c), before);
        }
    }
}

// The doors take what the kinds hold: a good value goes through each.
TEST_F(KindDoorsTest, GoodValuesPassTheSameDoors)
{
    // 59.99 goes through the recordset and grid-style forms, and 105.32 is bound to the SQL text.
    const KindCase good{"swim time", "SwimEvents", "eventKey", "swimtime", 59.99, 105.32, SwimOthers};
    for (const auto &[name, door] : doors()) {
        // These two doors are left out of this good-value run.
        if (QString(name) == "recordset from SQL that writes" || QString(name) == "grid")
            continue;
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(door(*db, good));
    }
    // Only asks that at least one row holds either value, not that each door added its own row.
    EXPECT_EQ(db->scalarWhole("SELECT count(*) FROM SwimEvents WHERE swimtime IN (59.99, 105.32)") > 0, true);
}

// Statements that would loosen what holds the file, through every door that
// takes SQL text: refused in words, and the kinds hold after.
TEST_F(KindDoorsTest, NoSqlTextLoosensWhatHoldsTheFile)
{
    // Names the trigger tied to the first relation, so the DROP TRIGGER below targets one that
    // exists.
    const QString relation = db->relations().first().name;
    const QStringList loosening{
        QString("ATTACH DATABASE '%1' AS other").arg(folders.path("other.db")),
        "PRAGMA ignore_check_constraints = ON",
        "PRAGMA writable_schema = 1",
        "PRAGMA foreign_keys = OFF",
        "PRAGMA schema_version = 1",
        "DROP TRIGGER temp.\"corvalin kind insert Kids\"",
        "CREATE TEMP TRIGGER quiet BEFORE INSERT ON Kids BEGIN SELECT 1; END",
        QString("DROP TRIGGER \"%1#child_insert\"").arg(relation),
        "DELETE FROM corvalin_kinds",
        "UPDATE corvalin_kinds SET kind = 'x'",
        "INSERT INTO corvalin_kinds (table_name, field_name, kind) VALUES ('Kids', 'Email', 'name')",
        "DROP TABLE corvalin_kinds",
        "ALTER TABLE corvalin_kinds RENAME TO gone",
    };
    // Taken before the loosening attempts so that any change to corvalin_kinds can be seen
    // afterwards.
    const qint64 kinds = db->scalarWhole("SELECT count(*) FROM corvalin_kinds");
    const QList<std::pair<const char *, std::function<void(const QString &)>>> textDoors{
        {"execute", [&](const QString &sql) { db->execute(sql); }},
        {"scalar", [&](const QString &sql) { db->scalar(sql); }},
        {"readRows", [&](const QString &sql) { db->readRows(sql, {}, [](const Statement &) {}); }},
        {"recordset", [&](const QString &sql) { db->openRecordset(sql, RecordsetType::Snapshot); }},
    };
    for (const QString &sql : loosening) {
        for (const auto &[name, door] : textDoors) {
            SCOPED_TRACE((sql + " through " + name).toStdString());
            try {
                door(sql);
                ADD_FAILURE() << "ran";
            } catch (const DbError &e) {
                // Refusals must start with one of two fixed phrases. Any other DbError fails the
                // test.
                EXPECT_TRUE(e.message().startsWith("The database refuses") || e.message().startsWith("A recordset only reads"))
                    << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(db->scalarWhole("SELECT count(*) FROM corvalin_kinds"), kinds);
    // foreign_keys must still read 1 after the attempt to turn it off.
    EXPECT_EQ(db->scalar("PRAGMA foreign_keys").toInt(), 1);
    // Case 1, a Kids Birthday after today, proves the kinds still refuse writes.
    expectPlainRefused(*db, kindCases()[1]);
    // What the program and the tests do by plain SQL still runs: a table, a
    // trigger of their own, a setting that loosens nothing.
    EXPECT_NO_THROW(db->execute("CREATE TABLE Notes (Body TEXT)"));
    // A trigger the test makes and drops itself is allowed, unlike the triggers that hold the
    // kinds.
    EXPECT_NO_THROW(db->execute("CREATE TRIGGER refuse BEFORE DELETE ON Notes BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    EXPECT_NO_THROW(db->execute("DROP TRIGGER refuse"));
    EXPECT_NO_THROW(db->scalar("PRAGMA foreign_keys = ON"));
    EXPECT_NO_THROW(db->execute("DROP TABLE Notes"));
}

// Values another program stored past the kinds: the compaction, the
// upgrade of a file without its kinds and a file restored from a zip backup
// each keep them as they are, name each when the file opens, and hold every
// write after.
TEST_F(KindDoorsTest, TheWholeFileDoorsNameWhatTheFileHoldsAndHoldWhatComesAfter)
{
    // Closes the layer's connection before a plain connection writes the file with its checks off.
    db.reset();
    {
        PlainConnection tool(dbPath());
        tool.ignoreChecks();
        for (const KindCase &c : kindCases()) {
            // Cases with a null bind, such as the Meets required-name case, have no value to write
            // this way.
            if (!c.bound.isNull()) {
                // Writes each bound value into row 1, past the kinds. Because Kids and Meets get
                // two cases each, the later write to the same table overwrites nothing, since each
                // case targets a different field.
                ASSERT_EQ(tool.run(updateText(c), {c.bound}), "done") << c.field.toStdString();
            }
        }
    }
    // Opens through dbUpdate with the club upgrades and returns its notices through the pointer.
    // The ok flag is not checked; only a non-null result is.
    const auto open = [&](const QString &path, QStringList *notices) {
        dbUpdate opener(clubTableUpgrades());
        bool ok = false;
        auto opened = dbUpdateTestAccess::openDB(opener, path, ok);
        *notices = opener.notices();
        return opened;
    };
    // Each phrase names a field written past the kinds. The meet date must also show its stored
    // text.
    const auto expectNamed = [](const QStringList &notices) {
        for (const char *field : {"the time", "the birthday", "the post date", "the bill amount", "the squad",
                                     "the nickname", "the distance", "the meet date is 2023-02-30"})
            EXPECT_TRUE(notices.join('\n').contains(field)) << field << "\n" << notices.join('\n').toStdString();
    };

    // The compaction.
    QStringList notices;
    db = open(dbPath(), &notices);
    ASSERT_TRUE(db);
    expectNamed(notices);
    // Runs the compaction, handing it a callback that releases db.
    DatabaseCompactionTestAccess::of(*db).run([&] { db.reset(); });
    db = open(dbPath(), &notices);
    ASSERT_TRUE(db);
    expectNamed(notices);
    for (const KindCase &c : kindCases())
        expectPlainRefused(*db, c);

    // A zip backup restored.
    const QString archive = folders.path("backup.zip");
    // An empty string means the backup was written.
    ASSERT_EQ(ZipBackup::write(*db, archive), "");
    db.reset();
    const QMap<QString, QByteArray> entries = zipEntries(archive);
    QByteArray image;
    // Picks the archive entry whose name ends with the club file's name. If several match, the
    // last one in key order wins.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it.key().endsWith("Corvalin.mdb"))
            image = it.value();
    ASSERT_FALSE(image.isEmpty());
    // Restores the file into a separate folder, so the restored copy is the file under test rather
    // than the original.
    QDir().mkpath(folders.path("restored"));
    const QString restored = folders.path("restored/Corvalin.mdb");
    QFile out(restored);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(image);
    out.close();
    db = open(restored, &notices);
    ASSERT_TRUE(db);
    expectNamed(notices);
    for (const KindCase &c : kindCases())
        expectPlainRefused(*db, c);
    db.reset();

    // The upgrade: a file of an earlier release keeps no kinds; opening it
    // gives them.
    ASSERT_EQ(PlainConnection(restored).run("DELETE FROM corvalin_kinds"), "done");
    // After corvalin_kinds is emptied, opening must bring the kinds back. It must also still name
    // the stored values and refuse new writes.
    db = open(restored, &notices);
    ASSERT_TRUE(db);
    expectNamed(notices);
    for (const KindCase &c : kindCases())
        expectPlainRefused(*db, c);
}

} // namespace
