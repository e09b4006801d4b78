#include "billing/BilledMeets.h"
#include "foundation/FieldRange.h"
#include "foundation/Indexer.h"
#include "foundation/dbUpdate.h"
#include "entries/MeetEntryBuild.h"
#include "meets/TimeStandards.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/FieldWords.h"
#include "platform/db/Recordset.h"
#include "shell/ClubUpgrades.h"
#include "support/ClubLayouts.h"
#include "support/DatabaseCreatorTestAccess.h"
#include "support/PlainConnection.h"
#include "support/dbUpdateTestAccess.h"

#include <QDate>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

struct Impossible
{
    QVariant value;
    // The engine's CHECK holds it too; a date after today only the layer's
    // write, since a CHECK cannot read the clock.
    bool engineHolds = true;
};

// Values no field of the kind can hold: a swim's seconds of 60 or more, a
// negative time or one past the codes; dates before 1900 or after today;
// names with a blank at an end, blanks only, or a control character; whole
// numbers beside the declared range.
QList<Impossible> impossibleValues(const FieldDef &field)
{
    switch (field.kind) {
    case FieldKind::SwimTime:
        return {{75.5}, {99.7}, {160.0}, {-1.0}, {9999.0}, {10001.0}, {40000.0}, {0.001}, {59.999}, {105.325}};
    case FieldKind::PastDate:
        return {{QDate(1899, 12, 31)}, {QDate(1, 1, 1)}, {QDate::currentDate().addDays(1), false},
                {QDate(2099, 1, 1), false}, {QDate(9999, 12, 31), false}};
    case FieldKind::Day:
        return {{QDate(1899, 12, 31)}, {QDate(1, 1, 1)}, {QDate(2100, 1, 1)}, {QDate(2150, 6, 1)}, {QDate(9999, 12, 31)}};
    case FieldKind::Cents:
        return {{QVariant::fromValue(Currency::fromScaled(10050))}, {QVariant::fromValue(Currency::fromScaled(1))},
                {QVariant::fromValue(Currency::fromScaled(-99999))}};
    case FieldKind::RequiredName:
        // An empty text where the type takes none is the type's refusal (3315), tested with the type.
        if (!field.allowZeroLength)
            return {{QVariant(), false}, {" Blue"}, {"Blue "}, {" "}, {"A\tB"}, {QString("A") + QChar(0x85)}};
        return {{""}, {QVariant(), false}, {" Blue"}, {"Blue "}, {" "}, {"A\tB"}, {QString("A") + QChar(0x85)}};
    case FieldKind::Name:
        return {{" Blue"}, {"Blue "}, {" "}, {"   "}, {"A\tB"}, {"A\nB"}, {QString("A") + QChar(0x7f)},
                {QString("A") + QChar(0x85)}};
    case FieldKind::Any:
        break;
    }
    if (!field.range)
        return {};
    // Beyond the type's own ends the type refuses it first.
    QList<Impossible> beside;
    const auto [least, most] = FieldDef{.type = field.type}.wholeRange();
    if (field.range->first > least)
        beside << Impossible{field.range->first - 1};
    if (field.range->second < most)
        beside << Impossible{field.range->second + 1};
    return beside;
}

int rows(Database &db, const QString &table)
{
    return int(db.scalarWhole(QString("SELECT count(*) FROM \"%1\"").arg(table)));
}

// A value as SQL text binds it: a date as its ISO text.
QVariant boundForm(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QDate ? QVariant(value.toDate().toString(Qt::ISODate)) : value;
}

// The layer's refusal of a value outside its field's kind: DbError 3317
// naming the table, the field and what it takes.
void expectKindRefusal(const DbError &e, const QString &table, const FieldDef &field)
{
    EXPECT_EQ(e.number(), DbError::ValidationRule) << e.message().toStdString();
    EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
    EXPECT_TRUE(e.message().startsWith(QString("%1: the %2 cannot be ").arg(table, FieldWords::name(field))))
        << e.message().toStdString();
    EXPECT_TRUE(e.message().endsWith(QString("; it takes %1.").arg(FieldKinds::takes(field)))) << e.message().toStdString();
}

// Plain INSERT text through the program's connection meets the same
// refusal as a recordset, in a file with the kinds' CHECKs or without.
void expectRawInsertRefused(Database &db, const QString &table, const FieldDef &field, const QVariant &value)
{
    // The table's other required names are given, so the refusal is the field's.
    QString columns = QString("\"%1\"").arg(field.name);
    QString values = "?";
    for (const FieldDef &other : db.tableDef(table).fields) {
        if (other.kind == FieldKind::RequiredName && other.name != field.name) {
            columns += QString(", \"%1\"").arg(other.name);
            values += ", 'Good'";
        }
    }
    try {
        db.execute(QString("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, columns, values), {boundForm(value)});
        ADD_FAILURE() << "a plain INSERT took it";
    } catch (const DbError &e) {
        expectKindRefusal(e, table, field);
    }
}

// A write of the value through the layer is refused naming the table, the
// field and what it takes, through a recordset and plain SQL alike; another
// program (any SQLite tool) meets the engine's CHECK where it can hold it;
// nothing is stored.
void expectRefused(Database &db, const QString &table, const FieldDef &field, const Impossible &impossible)
{
    SCOPED_TRACE((table + "." + field.name + " = " + impossible.value.toString()).toStdString());
    const int before = rows(db, table);
    auto rs = db.openRecordset(table, RecordsetType::Table);
    rs->addNew();
    try {
        rs->setValue(field.name, impossible.value);
        rs->update();
        ADD_FAILURE() << "the layer took it";
    } catch (const DbError &e) {
        expectKindRefusal(e, table, field);
    }
    rs->cancelUpdate();
    rs->close();
    expectRawInsertRefused(db, table, field, impossible.value);
    if (impossible.engineHolds) {
        PlainConnection tool(db.path());
        const QString answer = tool.run(QString("INSERT INTO \"%1\" (\"%2\") VALUES (?)").arg(table, field.name), {impossible.value});
        EXPECT_NE(answer, "done");
        // The program's own hold stays with its connection.
        EXPECT_FALSE(answer.contains("corvalin")) << answer.toStdString();
    }
    EXPECT_EQ(rows(db, table), before);
}

class FieldKindsTest : public ClubDbTest
{
};

} // namespace

// Every field of a kind in a new club file, whichever window or import
// writes it, is held at the one place every write passes.
TEST_F(FieldKindsTest, EveryFieldOfAKindInANewClubFileRefusesItsImpossibleValues)
{
    db.close();
    QFile::remove(dbPath());
    std::unique_ptr<Database> club = DatabaseCreatorTestAccess::create(dbPath());
    QStringList held;
    for (const QString &table : club->tableNames()) {
        for (const FieldDef &field : club->tableDef(table).fields) {
            const QList<Impossible> values = impossibleValues(field);
            if (values.isEmpty())
                continue;
            held << table + "." + field.name;
            for (const Impossible &value : values)
                expectRefused(*club, table, field, value);
        }
    }
    // Another program writes the file beside the open one as it always did.
    EXPECT_EQ(PlainConnection(dbPath()).run("INSERT INTO Squads (SquadName) VALUES ('Teal')"), "done");
    held.sort(Qt::CaseInsensitive);
    EXPECT_EQ(held.join(' ').toStdString(),
              "Bills.BillAmt Bills.BillType Bills.KidKey Bills.MeetKey Bills.PayType Bills.Postdate FeeType.FeeName "
              "Kids.Birthday Kids.Frname Kids.Lname Kids.Nickname Kids.ParentKey Kids.Regdate Kids.SquadKey Kids.Startdate "
              "Meets.FinalCourse Meets.MeetDate Meets.MeetName Meets.ResultCourse Meets.SeedCourse MtEvents.CourseKey "
              "MtEvents.Dist MtEvents.KidKey MtEvents.LFastcut MtEvents.LSlowcut MtEvents.Maxage MtEvents.MeetKey "
              "MtEvents.Minage MtEvents.SFastcut MtEvents.SSlowcut MtEvents.StrokeKey MtEvents.YFastcut MtEvents.YSlowcut "
              "Parents.Frname1 Parents.Frname2 Parents.FundRaising Parents.Lname1 Parents.Lname2 Parents.Memberkey "
              "Parents.PayMethod RelayKid.Eventkey RelayKid.KidKey RelayKid.LegNumber RelayKid.SwimTime Relays.courseKey "
              "Relays.distance Relays.maxage Relays.Meetkey Relays.minage Relays.strokeKey Relays.SwimTime SquadFees.FeeKey "
              "SquadFees.SqFeeAmt SquadFees.Squadkey Squads.SquadName SwimEvents.courseKey SwimEvents.Distance "
              "SwimEvents.kidKey SwimEvents.meetKey SwimEvents.Place SwimEvents.strokeKey "
              "SwimEvents.swimtime YoungOld.Distance YoungOld.StrokeKey");
}

// What each kind takes, at its edges, through the layer and the engine alike.
TEST_F(FieldKindsTest, EachKindTakesItsValuesUpToItsEdges)
{
    Indexer builder;
    builder.makeTable(db, "Sample");
    builder.createKey("SampleKey");
    builder.createTime("Time", "time");
    builder.createPastDate("Day", "day");
    builder.createName("Name", 20, "name");
    builder.createInteger("Age", "age", FieldRange::EventAge);
    builder.createDay("Held", "meet date");
    builder.createCurrency("Amount", "amount");
    builder.addTable();
    struct Case
    {
        const char *field;
        QVariant value;
    };
    const Case taken[] = {
        {"Time", 0.0},       {"Time", 32.1},      {"Time", 59.99},     {"Time", 105.32},       {"Time", 9959.99},
        {"Time", 10000.0},   {"Time", 20000.0},   {"Time", 30000.0},   {"Time", QVariant()},   {"Day", QDate(1900, 1, 1)},
        {"Day", QDate(1900, 1, 2)}, {"Day", QDate::currentDate()},    {"Name", "Blue Team"},  {"Name", ""},
        {"Name", QString::fromUtf8("\u00c9t\u00e9")}, {"Age", 0},     {"Age", 120},
        {"Time", 0.01},      {"Time", 1059.99},   {"Held", QDate(1900, 1, 1)}, {"Held", QDate(2099, 12, 31)},
        {"Amount", QVariant::fromValue(Currency::fromScaled(125000))}, {"Amount", QVariant::fromValue(Currency::fromScaled(-500))},
    };
    for (const Case &c : taken) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        auto rs = db.openRecordset("Sample", RecordsetType::Table);
        rs->addNew();
        EXPECT_NO_THROW(rs->setValue(c.field, c.value); rs->update());
        QVariant bound = c.value.metaType().id() == QMetaType::QDate ? QVariant(c.value.toDate().toString(Qt::ISODate)) : c.value;
        EXPECT_NO_THROW(db.execute(QString("INSERT INTO Sample (\"%1\") VALUES (?)").arg(c.field), {bound}));
    }
    for (const FieldDef &field : db.tableDef("Sample").fields)
        for (const Impossible &value : impossibleValues(field))
            expectRefused(db, "Sample", field, value);
}

// A CHECK of a kind the file keeps no kind for (its row of corvalin_kinds
// taken away by another program) still refuses through the engine, and the
// refusal names its field in the field's words.
TEST_F(FieldKindsTest, AKindsCheckTheLayerKeepsNoKindForRefusesInTheFieldsWords)
{
    Indexer builder;
    builder.makeTable(db, "Sample");
    builder.createKey("SampleKey");
    builder.createTime("Time", "time");
    builder.addTable();
    db.close();
    ASSERT_EQ(PlainConnection(dbPath()).run("DELETE FROM corvalin_kinds"), "done");
    db.open(dbPath());
    try {
        db.execute("INSERT INTO Sample (Time) VALUES (?)", {75.5});
        ADD_FAILURE() << "the engine took it";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
        EXPECT_EQ(e.constraint().rule, ConstraintFault::Rule::Kind);
        EXPECT_EQ(e.constraint().table, "Sample");
        EXPECT_EQ(e.constraint().fields, QStringList{"Time"});
        EXPECT_TRUE(e.message().startsWith("The time takes ")) << e.message().toStdString();
    }
    EXPECT_EQ(rows(db, "Sample"), 0);
}

// A file of an earlier release has none of the kinds' CHECKs: its kinds are
// given when it opens, and from then every write through the program's
// connection holds them, plain INSERT and UPDATE text included; an UPDATE
// leaves the row as it was.
TEST_F(FieldKindsTest, EveryFieldOfAKindInAnOlderFileRefusesItsImpossibleValuesThroughPlainSql)
{
    layouts::build(db, "Kids", layouts::kids(), int(layouts::kids().size()));
    layouts::build(db, "SwimEvents", layouts::swimEvents(), int(layouts::swimEvents().size()));
    layouts::build(db, "Relays", layouts::relays(), layouts::oldRelayColumns);
    layouts::build(db, "Version", Layout{layouts::key("vkey"), layouts::text("Vernum", 10)}, 2);
    db.execute("INSERT INTO Version (Vernum) VALUES ('6.7')");
    db.execute("INSERT INTO Kids (Frname, Lname, Birthday) VALUES ('Ann', 'Lee', '2010-05-06')");
    db.execute("INSERT INTO SwimEvents (kidKey, strokeKey, Distance, swimtime, courseKey) VALUES (1, 1, 50, 30.5, 1)");
    db.execute("INSERT INTO Relays (Sex, minage, maxage, courseKey, strokeKey, distance, SwimTime) "
               "VALUES ('F', 9, 10, 1, 6, 200, 150.2)");
    db.close();
    dbUpdate opener(clubTableUpgrades());
    bool ok = false;
    auto opened = dbUpdateTestAccess::openDB(opener, dbPath(), ok);
    ASSERT_TRUE(opened) << (opener.refusal() ? opener.refusal()->detail.toStdString() : std::string());
    EXPECT_FALSE(opened->scalar("SELECT sql FROM sqlite_schema WHERE name = 'Kids'").toString().contains(" kind\""));

    QStringList held;
    for (const QString &table : {QString("Kids"), QString("SwimEvents"), QString("Relays")}) {
        for (const FieldDef &field : opened->tableDef(table).fields) {
            const QList<Impossible> values = impossibleValues(field);
            if (values.isEmpty())
                continue;
            held << table + "." + field.name;
            const QString read = QString("SELECT quote(\"%1\") FROM \"%2\" WHERE _rowid_ = 1").arg(field.name, table);
            const QString stored = opened->scalar(read).toString();
            for (const Impossible &value : values) {
                SCOPED_TRACE((table + "." + field.name + " = " + value.value.toString()).toStdString());
                const int before = rows(*opened, table);
                expectRawInsertRefused(*opened, table, field, value.value);
                EXPECT_EQ(rows(*opened, table), before);
                try {
                    opened->execute(QString("UPDATE \"%1\" SET \"%2\" = ? WHERE _rowid_ = 1").arg(table, field.name),
                                    {boundForm(value.value)});
                    ADD_FAILURE() << "a plain UPDATE took it";
                } catch (const DbError &e) {
                    expectKindRefusal(e, table, field);
                }
                EXPECT_EQ(opened->scalar(read).toString(), stored);
            }
        }
    }
    // A date in no date's form, which a recordset never writes, as the CHECK of a new file refuses it.
    try {
        opened->execute("UPDATE Kids SET Birthday = '2020x' WHERE KidKey = 1");
        ADD_FAILURE() << "a birthday in no date's form was stored";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), "Kids: the birthday cannot be 2020x; it takes a date from 01-01-1900 to today, or none.");
    }
    EXPECT_TRUE(held.contains("Kids.Birthday") && held.contains("Kids.Lname") && held.contains("SwimEvents.swimtime") &&
                held.contains("SwimEvents.courseKey") && held.contains("Relays.SwimTime"))
        << held.join(' ').toStdString();
}

// A file of an earlier release holds values its fields can no longer take:
// they are named when it opens, left as they are, and their rows still take
// changes to their other fields; the value itself must be mended to be saved.
TEST_F(FieldKindsTest, ValuesAnOlderFileHoldsOutsideTheirKindsAreNamedAndKeptAndTheirRowsStillEdited)
{
    layouts::build(db, "Kids", layouts::kids(), int(layouts::kids().size()));
    layouts::build(db, "SwimEvents", layouts::swimEvents(), int(layouts::swimEvents().size()));
    layouts::build(db, "Version", Layout{layouts::key("vkey"), layouts::text("Vernum", 10)}, 2);
    db.execute("INSERT INTO Version (Vernum) VALUES ('6.7')");
    db.execute("INSERT INTO Kids (Frname, Lname, Birthday) VALUES ('Ann', ' Lee', '2099-01-01'), ('Bob', 'Ray', '2010-05-06')");
    db.execute("INSERT INTO SwimEvents (kidKey, strokeKey, Distance, swimtime) VALUES (2, 1, 50, 75.5)");
    db.close();
    dbUpdate opener(clubTableUpgrades());
    bool ok = false;
    auto opened = dbUpdateTestAccess::openDB(opener, dbPath(), ok);
    ASSERT_TRUE(opened) << (opener.refusal() ? opener.refusal()->detail.toStdString() : std::string());
    EXPECT_EQ(opener.notices(),
              QStringList({"Kids, KidKey 1: the last name is \" Lee\", which it cannot be; it takes a name with no blank at "
                           "either end and no control character. Mend it where it is edited: nothing else of the row is held back.",
                           "Kids, KidKey 1: the birthday is 01-01-2099, which it cannot be; it takes a date from 01-01-1900 to "
                           "today, or none. Mend it where it is edited: nothing else of the row is held back.",
                           "SwimEvents, eventKey 1: the time is 75.5, which it cannot be; it takes a swim time (minutes x 100 and "
                           "seconds below 60, such as 105.32 for 1:05.32), NT, DQ, SCR or none. Mend it where it is edited: "
                           "nothing else of the row is held back."}));
    EXPECT_EQ(opened->scalar("SELECT Birthday FROM Kids WHERE KidKey = 1").toDate(), QDate(2099, 1, 1));

    auto kids = opened->openRecordset("SELECT * FROM Kids WHERE KidKey = 1");
    kids->edit();
    kids->setValue("Frname", "Anne");
    kids->update();
    EXPECT_EQ(opened->scalar("SELECT Frname FROM Kids WHERE KidKey = 1").toString(), "Anne");
    kids->edit();
    try {
        kids->setValue("Birthday", QDate(2099, 1, 1));
        ADD_FAILURE() << "an impossible birthday saved again";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), "Kids: the birthday cannot be 01-01-2099; it takes a date from 01-01-1900 to today, or none.");
    }
    kids->setValue("Birthday", QDate(2015, 1, 1));
    kids->update();
    opened->execute("UPDATE SwimEvents SET Place = 3 WHERE eventKey = 1");
    EXPECT_EQ(opened->scalar("SELECT Place FROM SwimEvents").toInt(), 3);
    opened.reset();

    dbUpdate again(clubTableUpgrades());
    opened = dbUpdateTestAccess::openDB(again, dbPath(), ok);
    ASSERT_TRUE(opened);
    EXPECT_EQ(again.notices().size(), 2) << again.notices().join('\n').toStdString();
}

namespace {

void expectAnyToolChecksAndWrites(const QString &path)
{
    PlainConnection shell(path);
    EXPECT_EQ(shell.run("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(shell.run("INSERT INTO Squads (SquadName) VALUES ('Blue')"), "done");
    EXPECT_EQ(shell.run("INSERT INTO Squads (SquadName) VALUES ('GOLD')"), "UNIQUE constraint failed: Squads.SquadName");
    EXPECT_EQ(shell.run("SELECT count(*) FROM Squads WHERE SquadName = 'gold'"), "1");
}

} // namespace

// Squad names are one in any letter case by the file's own index, which any
// SQLite tool checks and keeps; a file whose index was on the program's own
// fold_case gets that index in its place when opened.
TEST_F(FieldKindsTest, AnySqliteToolChecksTheClubFileAndAddsASquad)
{
    db.close();
    QFile::remove(dbPath());
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,3,4\r\n");
    DatabaseCreatorTestAccess::create(dbPath()).reset();
    expectAnyToolChecksAndWrites(dbPath());

    db.open(dbPath());
    db.dropIndex("Squads", "SquadNameOnce");
    db.execute("CREATE UNIQUE INDEX \"Squads.SquadNameOnce\" ON Squads (fold_case(\"SquadName\"))");
    db.execute("DELETE FROM Squads WHERE SquadName = 'Blue'");
    db.close();
    {
        PlainConnection shell(dbPath());
        EXPECT_EQ(shell.run("PRAGMA integrity_check"), "unknown function: fold_case()");
    }
    dbUpdate opener(clubTableUpgrades());
    bool ok = false;
    auto opened = dbUpdateTestAccess::openDB(opener, dbPath(), ok);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opener.notices().isEmpty()) << opener.notices().join('\n').toStdString();
    const TableDef squads = opened->tableDef("Squads");
    ASSERT_GE(squads.indexIndex("SquadNameOnce"), 0);
    EXPECT_FALSE(squads.indexes[squads.indexIndex("SquadNameOnce")].caseFolded);
    opened.reset();
    expectAnyToolChecksAndWrites(dbPath());
}

// Every column of every database the program makes says what it holds: a
// kind, a declared range, a text's size, a Boolean, the key, or why it takes
// any value of its type. A column added without one fails here.
TEST_F(FieldKindsTest, EveryColumnOfEveryDatabaseTheProgramMakesSaysWhatItHolds)
{
    db.close();
    QFile::remove(dbPath());
    std::unique_ptr<Database> club = DatabaseCreatorTestAccess::create(dbPath());
    MeetEntryBuild::createStrokeTimeTable(*club);
    TimeStandards standards;
    ASSERT_NE(standards.createDb(folders.path("TimesAll.mdb")), nullptr);
    QStringList without;
    QStringList saidWhy;
    for (Database *file : {club.get(), standards.database()}) {
        for (const QString &table : file->tableNames()) {
            for (const FieldDef &field : file->tableDef(table).fields) {
                const bool holds = field.autoIncrement || field.type == FieldType::Boolean || field.type == FieldType::Text ||
                                   field.kind != FieldKind::Any || field.range;
                if (!holds && field.takesAnyBecause.isEmpty())
                    without << table + "." + field.name;
                if (!field.takesAnyBecause.isEmpty())
                    saidWhy << table + "." + field.name;
            }
        }
    }
    EXPECT_EQ(without.join(' ').toStdString(), "");
    // The few that take anything, each with its reason kept in the file.
    saidWhy.sort(Qt::CaseInsensitive);
    EXPECT_EQ(saidWhy.join(' ').toStdString(), "Kids.Billnum Kids.CatKey1 Kids.CatKey2 Kids.CatKey3 MtEvents.EventNum "
                                               "MtEvents.EvType SwimEvents.Points SwimEvents.SplitEventKey "
                                               "SwimEvents.swimTypeKey");
    EXPECT_EQ(club->tableDef("Meets").field("MeetDate").kind, FieldKind::Day);
    EXPECT_EQ(club->tableDef("Bills").field("Postdate").kind, FieldKind::Day);
    EXPECT_EQ(club->tableDef("Bills").field("BillAmt").kind, FieldKind::Cents);
    EXPECT_EQ(club->tableDef("SwimEvents").field("Distance").range, std::make_pair(qint64(1), qint64(32767)));
    const TableDef times = standards.database()->tableDef("Times");
    EXPECT_EQ(times.field("Time").kind, FieldKind::SwimTime);
    EXPECT_EQ(times.field("Distance").range, std::make_pair(qint64(1), qint64(32767)));
    EXPECT_EQ(times.field("Minage").range, std::make_pair(qint64(0), qint64(120)));
    // The program's own plain table beside the club's holds its columns by
    // its CHECKs: a meet's key, a count of charges above 0.
    BilledMeets::add(*club, 3, 2);
    for (const char *set : {"MeetKey = 0", "Charges = 0", "Charges = 1.5", "Charges = NULL"}) {
        SCOPED_TRACE(set);
        EXPECT_THROW(club->execute(QString("UPDATE corvalin_billed_meets SET %1").arg(set)), DbError);
    }
    EXPECT_EQ(club->scalar("SELECT MeetKey || ':' || Charges FROM corvalin_billed_meets").toString(), "3:2");
    EXPECT_EQ(times.field("CourseKey").range, std::make_pair(qint64(1), qint64(3)));
    EXPECT_EQ(times.field("StrokeKey").range, std::make_pair(qint64(1), qint64(8)));
}

// A standards file of an earlier release gets the Times table's kinds when
// opened: ages, course, stroke and time are held from then on.
TEST_F(FieldKindsTest, AnOlderStandardsFileIsHeldOnceOpened)
{
    const QString path = folders.path("TimesOld.mdb");
    {
        // As an earlier release made it: no CHECKs, no kinds kept.
        Database old;
        old.create(path);
        old.execute("CREATE TABLE Course (CourseKey INTEGER PRIMARY KEY, CourseName TEXT(3))");
        old.execute("CREATE TABLE Strokes (StrokeKey INTEGER PRIMARY KEY, StrokeName TEXT(20))");
        old.execute("CREATE TABLE TimeClass (ClassKey INTEGER PRIMARY KEY, className TEXT(20))");
        old.execute("CREATE TABLE Times (TimeKey INTEGER PRIMARY KEY, Minage SMALLINT, Maxage SMALLINT, Sex TEXT(1), "
                    "Distance SMALLINT, CourseKey SMALLINT, StrokeKey SMALLINT, Time SINGLE, ClassKey SMALLINT)");
        old.execute("INSERT INTO Times (Minage, Maxage, Distance, CourseKey, StrokeKey, Time) VALUES (9, 10, 50, 1, 1, 30.5)");
    }
    TimeStandards standards;
    standards.setFile(path);
    Database &file = *standards.database();
    for (const auto &[column, value] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"Minage", -5}, {"Maxage", 300}, {"CourseKey", 9}, {"StrokeKey", 42}, {"Time", 75.5}, {"Distance", 0}}) {
        SCOPED_TRACE(column);
        EXPECT_THROW(file.execute(QString("INSERT INTO Times (\"%1\") VALUES (?)").arg(column), {value}), DbError);
    }
    EXPECT_EQ(rows(file, "Times"), 1);
    EXPECT_THROW(file.execute("UPDATE Times SET Time = 59.999"), DbError);
    EXPECT_THROW(file.execute("UPDATE Times SET CourseKey = 9"), DbError);
    EXPECT_EQ(file.scalar("SELECT Time FROM Times").toDouble(), 30.5);
    EXPECT_EQ(file.scalar("SELECT CourseKey FROM Times").toInt(), 1);
}
