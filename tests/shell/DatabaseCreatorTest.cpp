/*
 * Tests that a new club database, built through DatabaseCreatorTestAccess::create, holds the
 * expected tables, fixed rows, indexes and enforced relations. It also checks that every text
 * column refuses an overlong value in the user's words, and that each field a user or a file fills
 * has a caption. Squads and their fees come from a teamlist.dat written beside the database before
 * creation; without that file both stay empty. The last tests check that a failed build leaves an
 * older file untouched and that its message names the database, not its ".new" working file.
 */
#include "shell/DatabaseCreator.h"
#include "support/DatabaseCreatorTestAccess.h"

#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldWords.h"

#include "support/ClubLayouts.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Turns each value into its string so query results can be compared with a QStringList; an empty
// input gives an empty list.
QStringList texts(const QVariantList &values)
{
    QStringList list;
    for (const QVariant &v : values)
        list << v.toString();
    return list;
}

class DatabaseCreatorTest : public ::testing::Test
{
protected:
    // The database path inside the fixture's folders, the same folder the first test writes
    // teamlist.dat into.
    QString dbPath() const { return folders.path("Corvalin.mdb"); }
    TestFolders folders;
};

} // namespace

TEST_F(DatabaseCreatorTest, NewDatabaseHasEveryTableRowAndRelation)
{
    // Three lines give three squads, expected later as keys 1 to 3 in file order, and 3 squads by
    // 4 fee types give the 12 SquadFees rows.
    writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,3,4\r\nBronze,5,6\r\n");
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(dbPath());
    ASSERT_TRUE(db->isOpen());
    EXPECT_EQ(db->path(), QFileInfo(dbPath()).absoluteFilePath());

    QStringList tables = db->tableNames();
    // Sorting first makes the check independent of the order tableNames returns.
    tables.sort(Qt::CaseInsensitive);
    EXPECT_EQ(tables.join(",").toStdString(), "Bills,FeeType,Kids,Meets,MeetType,MemberTypes,MtEvents,Parents,PayMethod,RelayKid,"
                                              "Relays,SquadFees,Squads,Strokes,SwimEvents,Version,YoungOld");

    layouts::expectLayout(*db, "Kids", layouts::kids());
    layouts::expectLayout(*db, "SwimEvents", layouts::swimEvents());
    layouts::expectLayout(*db, "Relays", layouts::relays());
    EXPECT_EQ(db->tableDef("Parents").fields.size(), 16);
    EXPECT_EQ(layouts::indexNames(*db, "Parents"), QStringList({"Parentkey*", "Lname1"}));

    EXPECT_EQ(texts(layouts::values(*db, "Version", "Vernum")), QStringList{"6.7"});
    EXPECT_EQ(texts(layouts::values(*db, "SELECT strokeName FROM Strokes ORDER BY strokeKey", "strokeName")),
              QStringList({"Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", "Diving"}));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM YoungOld").toInt(), 24);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM MeetType").toInt(), 7);
    EXPECT_EQ(texts(layouts::values(*db, "SELECT SquadKey || ' ' || SquadName AS s FROM Squads ORDER BY SquadKey", "s")),
              QStringList({"1 Gold", "2 Silver", "3 Bronze"}));
    // A squad's name is held different in any letter case by the file itself.
    EXPECT_THROW(db->execute("INSERT INTO Squads (SquadName) VALUES ('GOLD')"), DbError);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM FeeType").toInt(), 4);
    // 3 squads times 4 fee types; each row starts at one currency unit, as the loop below checks.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM SquadFees").toInt(), 12);
    for (const QVariant &amount : layouts::values(*db, "SquadFees", "SqFeeAmt"))
        EXPECT_EQ(Currency::fromStored(amount), Currency::fromUnits(1));
    // The lower-case spellings here rely on table names matching without regard to case.
    for (const char *empty : {"Kids", "Parents", "Meets", "Mtevents", "SwimEvents", "Relays", "relaykid", "Bills", "PayMethod"})
        EXPECT_EQ(db->scalar(QString("SELECT count(*) FROM ") + empty).toInt(), 0) << empty;

    // The member types keep the codes 1 to 3; the type has the engine's plain text.
    EXPECT_EQ(texts(layouts::values(*db, "SELECT MemberKey || ' ' || MemberType AS m FROM MemberTypes ORDER BY MemberKey", "m")),
              QStringList({"1 General", "2 Board", "3 Emeritus"}));
    const TableDef members = db->tableDef("MemberTypes");
    // The first field, MemberKey, is numbered by the engine, and the second, MemberType, has no
    // default value.
    EXPECT_TRUE(members.fields[0].autoIncrement);
    EXPECT_EQ(members.fields[1].defaultValue, std::nullopt);
    EXPECT_EQ(layouts::indexNames(*db, "MemberTypes"), QStringList({"MemberKey*"}));

    QStringList relations;
    for (const RelationDef &r : db->relations())
        relations << r.name + ":" + r.table + ">" + r.foreignTable + "." + r.field;
    relations.sort(Qt::CaseInsensitive);
    // Names of tables and fields match without regard to case.
    EXPECT_EQ(relations.join("\n").toLower().toStdString(), QString("kidkey_kidkey_1:Kids>Bills.kidkey\n"
                                                  "kidkey_kidkey_2:Kids>SwimEvents.kidkey\n"
                                                  "Meetkey_Meetkey_1:Meets>Mtevents.Meetkey\n"
                                                  "Meetkey_Meetkey_2:Meets>SwimEvents.Meetkey\n"
                                                  "Parentkey_Parentkey_1:Parents>Kids.Parentkey\n"
                                                  "StrokeKey_StrokeKey_1:Strokes>Mtevents.StrokeKey\n"
                                                  "StrokeKey_StrokeKey_2:Strokes>SwimEvents.StrokeKey")
                                                          .toLower()
                                                          .toStdString());
    // Enforced: a swimmer of a family that does not exist is refused.
    EXPECT_THROW(db->execute("INSERT INTO Kids (ParentKey) VALUES (99)"), DbError);
}

// Every text column of a new club's tables refuses a text longer than it
// holds in words naming the field and its limit, whatever window or import
// typed it: never in the engine's words.
TEST_F(DatabaseCreatorTest, EveryTextColumnRefusesALongTextInTheUsersWords)
{
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(dbPath());
    // Counts the text columns tried; the lower bound at the end makes the test fail if the loop
    // reaches almost none.
    int checked = 0;
    for (const QString &table : db->tableNames()) {
        for (const FieldDef &field : db->tableDef(table).fields) {
            if (field.type != FieldType::Text)
                continue;
            QString said;
            // The row's other required names given, so the length alone is refused.
            QStringList columns{'"' + field.name + '"'};
            // One character past the limit, for example 51 'x' characters for a field of size 50.
            QVariantList values{QString(field.size + 1, u'x')};
            for (const FieldDef &other : db->tableDef(table).fields) {
                if (other.kind == FieldKind::RequiredName && other.name != field.name) {
                    columns << '"' + other.name + '"';
                    // A one-letter filler for each other required name, so only the long value can
                    // cause the refusal.
                    values << QString("x");
                }
            }
            try {
                // One "?" per column, so the values bind in the same order as the quoted column
                // names.
                db->execute(QString("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", ")),
                            values);
            } catch (const DbError &e) {
                said = e.message();
                EXPECT_EQ(e.constraint().table, table);
                EXPECT_EQ(e.constraint().fields, QStringList{field.name});
            }
            // When no DbError is thrown, said stays empty, and the startsWith check below then
            // fails, so an overlong text that is accepted is caught too.
            EXPECT_FALSE(said.contains("constraint", Qt::CaseInsensitive)) << said.toStdString();
            // For example Parents.Lname1 gives "The last name 1 takes at most N characters", where
            // N is the field's size.
            const QString limit = QString("The %1 takes at most %2 characters").arg(FieldWords::name(field)).arg(field.size);
            EXPECT_TRUE(said.startsWith(limit)) << (table + "." + field.name + ": " + said).toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_EQ(FieldWords::name(db->tableDef("Parents").field("Lname1")), "last name 1");
}

// Every field a window or a reader writes has a caption, so a refusal never
// names it by its stored name ("minage", "billstat"); a field added later
// without one fails here. Keys the engine numbers need none, nor do the
// fields listed below.
TEST_F(DatabaseCreatorTest, EveryFieldAUserOrAFileFillsHasACaption)
{
    // An exempt field, with the reason it needs no caption; the reason is only read by people,
    // never by the loop.
    struct Uncaptioned
    {
        const char *table;
        const char *field;
        const char *why;
    };
    const Uncaptioned uncaptioned[] = {
        {"Kids", "ParentKey", "the family the swimmer is added to"},
        {"Kids", "CatKey1", "no window or reader writes it"},
        {"Kids", "CatKey2", "no window or reader writes it"},
        {"Kids", "CatKey3", "no window or reader writes it"},
        {"MtEvents", "MeetKey", "the meet the event is read into"},
        {"MtEvents", "KidKey", "no window or reader writes it"},
        {"SwimEvents", "meetKey", "the meet the swim is stored under"},
        {"SwimEvents", "kidKey", "the swimmer the swim is stored under"},
        {"SwimEvents", "SplitEventKey", "the swim a split belongs to, set by the results reader"},
        {"Relays", "Meetkey", "the meet the relay is stored under"},
        {"RelayKid", "Eventkey", "the relay the leg belongs to"},
        {"RelayKid", "KidKey", "the swimmer picked from a list"},
        {"YoungOld", "StrokeKey", "fixed rows written when the file is made"},
        {"YoungOld", "Distance", "fixed rows written when the file is made"},
        {"YoungOld", "Young", "fixed rows written when the file is made"},
        {"YoungOld", "Old", "fixed rows written when the file is made"},
        {"SquadFees", "FeeKey", "one row per squad and fee, made by the program"},
        {"SquadFees", "Squadkey", "one row per squad and fee, made by the program"},
        {"Bills", "KidKey", "the swimmer picked from a list"},
        {"Bills", "MeetKey", "the meet billed"},
    };
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(dbPath());
    QStringList missing;
    int captioned = 0;
    for (const QString &table : db->tableNames()) {
        for (const FieldDef &field : db->tableDef(table).fields) {
            // A field is exempt when the engine numbers it or when it is listed above; table and
            // field compare without regard to case, so "meetKey" matches however the schema spells
            // it.
            const bool exempt = field.autoIncrement || std::any_of(std::begin(uncaptioned), std::end(uncaptioned), [&](const Uncaptioned &u) {
                return table.compare(u.table, Qt::CaseInsensitive) == 0 && field.name.compare(u.field, Qt::CaseInsensitive) == 0;
            });
            // Captioned fields are counted even when exempt, and an exempt field is never reported
            // as missing.
            if (!field.caption.isEmpty())
                ++captioned;
            else if (!exempt)
                missing << table + "." + field.name;
        }
    }
    EXPECT_EQ(missing, QStringList());
    EXPECT_GT(captioned, 100);
    const TableDef events = db->tableDef("MtEvents");
    // The words come from the caption "minimum age" and the field's range, 0 to 120.
    EXPECT_EQ(FieldWords::outOfRange(events.field("Minage")), "The minimum age takes a whole number from 0 to 120.");
}

TEST_F(DatabaseCreatorTest, WithoutTeamListSquadsAndSquadFeesStayEmpty)
{
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(dbPath());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Squads").toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM SquadFees").toInt(), 0);
}

TEST_F(DatabaseCreatorTest, ReplacesAnOldFileOnlyWhenTheNewOneIsWhole)
{
    // An old file and a stale "-wal" journal sit at the target; creation still succeeds with the
    // single Version row, and no ".new" working file is left behind.
    writeFile(dbPath(), "an old file");
    writeFile(dbPath() + "-wal", "a stale journal");
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(dbPath());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Version").toInt(), 1);
    // Closes the database before the folder is checked.
    db.reset();
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".new"));

    // A build that fails (its working file cannot be made) leaves the old file.
    writeFile(dbPath(), "keep me");
    // A directory with content at the ".new" path stops the working file from being made, so
    // create throws and the old contents must stay.
    QDir().mkpath(dbPath() + ".new/in-the-way");
    EXPECT_ANY_THROW(DatabaseCreatorTestAccess::create(dbPath()));
    EXPECT_EQ(readFile(dbPath()), "keep me");
}

// What the refusal says names the database and its folder, never the work file.
TEST_F(DatabaseCreatorTest, AFailureNamesTheDatabaseAndItsFolder)
{
    const QString missing = folders.path("no such folder");
    // Returns the exception's text, or an empty string when create does not throw.
    const auto failure = [](const QString &path) {
        try {
            DatabaseCreatorTestAccess::create(path);
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    // The folder is shown with the platform's separators, for example backslashes on Windows.
    EXPECT_EQ(failure(missing + "/Corvalin.mdb"),
              "there is no folder " + QDir::toNativeSeparators(missing) + " to hold Corvalin.mdb");
    EXPECT_FALSE(QFileInfo::exists(missing));

    // The same blocked ".new" path, now in a folder that exists: the message must name the
    // database path and never the working file.
    QDir().mkpath(dbPath() + ".new/in-the-way");
    const QString said = failure(dbPath());
    EXPECT_TRUE(said.contains(dbPath())) << said.toStdString();
    EXPECT_FALSE(said.contains(".new")) << said.toStdString();
}
