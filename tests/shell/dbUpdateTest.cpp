#include "foundation/ClubIdentity.h"
#include "foundation/VERSION.h"
#include "foundation/dbUpdate.h"
#include "support/PlainConnection.h"
#include "support/dbUpdateTestAccess.h"
#include "platform/db/DbError.h"
#include "shell/ClubUpgrades.h"
#include "shell/DatabaseCreator.h"
#include "support/DatabaseCreatorTestAccess.h"
#include "support/ClubLayouts.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <stdexcept>

#include <unistd.h>

namespace {

const Layout versionLayout{layouts::key("vkey"), layouts::text("Vernum", 10)};

// How a database of each earlier release is laid out.
struct OldLayout
{
    const char *name;
    std::optional<QString> stamp; // none: no Version table
    int kidColumns;
    int swimColumns;
    int relayColumns; // 0: no Relays table
};

const OldLayout unstamped{"unstamped", std::nullopt, layouts::oldKidsColumns, layouts::oldSwimColumns, 0};
const OldLayout release62{"6.2", "6.2", layouts::kids63Columns, int(layouts::swimEvents().size()), layouts::oldRelayColumns};
const OldLayout release63{"6.3", "6.3", layouts::kids63Columns, int(layouts::swimEvents().size()), int(layouts::relays().size())};
const OldLayout withoutPoints{"6.7 without Points", "6.7", int(layouts::kids().size()), layouts::oldSwimColumns,
                              int(layouts::relays().size())};

} // namespace

class Opener : public ClubDbTest
{
protected:
    // Builds the layout with two swimmers (Citizen USA and CAN), a swim and
    // a relay, and closes the file.
    void buildOld(const OldLayout &old)
    {
        layouts::build(db, "Kids", layouts::kids(), old.kidColumns);
        layouts::build(db, "SwimEvents", layouts::swimEvents(), old.swimColumns);
        if (old.relayColumns)
            layouts::build(db, "Relays", layouts::relays(), old.relayColumns);
        if (old.stamp)
            stamp(*old.stamp);
        db.execute("INSERT INTO Kids (Frname, Citizen, Initial) VALUES ('Ann', 'USA', 'J'), ('Bob', 'CAN', NULL)");
        db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime) VALUES (1, 1, 1, 50, 32.1)");
        if (old.relayColumns)
            db.execute("INSERT INTO Relays (relayName, SwimTime) VALUES ('A', 210.5)");
        db.close();
    }

    void stamp(const QVariant &text)
    {
        layouts::build(db, "Version", versionLayout, 2);
        db.execute("INSERT INTO Version (Vernum) VALUES (?)", {text});
    }

    std::unique_ptr<Database> open()
    {
        bool ok = false;
        auto opened = dbUpdateTestAccess::openDB(opener, dbPath(), ok);
        EXPECT_EQ(ok, opened != nullptr);
        return opened;
    }

    static QString stampOf(Database &database)
    {
        VERSION version;
        version.setDB(database);
        return version.getVersion();
    }

    dbUpdate opener{clubTableUpgrades()};
};

TEST_F(Opener, EveryEarlierLayoutEndsCurrentAndStampedAndOpensAgainWithoutUpgrades)
{
    for (const OldLayout &old : {unstamped, release62, release63, withoutPoints}) {
        SCOPED_TRACE(old.name);
        QFile::remove(dbPath());
        db.create(dbPath());
        buildOld(old);
        for (int pass = 1; pass <= 2; ++pass) { // an upgrade run again would fail the second open
            SCOPED_TRACE(pass);
            auto opened = open();
            ASSERT_TRUE(opened);
            EXPECT_EQ(stampOf(*opened), "6.7");
            layouts::expectLayout(*opened, "Version", versionLayout);
            layouts::expectLayout(*opened, "Kids", layouts::kids());
            layouts::expectLayout(*opened, "SwimEvents", layouts::swimEvents());
            if (old.relayColumns)
                layouts::expectLayout(*opened, "Relays", layouts::relays());
            EXPECT_EQ(layouts::values(*opened, "Version", "Vernum").size(), 1);
            EXPECT_EQ(layouts::values(*opened, "SwimEvents", "swimtime"), QVariantList{QVariant(32.1f)});
            EXPECT_EQ(layouts::values(*opened, "SwimEvents", "Points"), QVariantList{QVariant(QVariant())});
            EXPECT_EQ(layouts::values(*opened, "Kids", "Blind"), QVariantList({false, false}));
        }
    }
}

// An older file gets the words its shortened fields are named by when it is
// opened, once: a value they refuse is said in them. One that has the
// captions of an earlier release gains those added since.
TEST_F(Opener, AnOlderDatabaseGainsItsFieldCaptionsWhenOpened)
{
    buildOld(release63);
    db.open(dbPath());
    db.setCaption("Kids", "Frname", "first name");
    db.close();
    auto opened = open();
    ASSERT_TRUE(opened);
    const TableDef swimmers = opened->tableDef("Kids");
    EXPECT_EQ(swimmers.field("Frname").caption, "first name");
    EXPECT_EQ(swimmers.field("Lname").caption, "last name");
    EXPECT_EQ(swimmers.field("Regdate").caption, "date registered");
    EXPECT_EQ(swimmers.field("MedicalRel").caption, "medical release");
    EXPECT_EQ(opened->tableDef("SwimEvents").field("swimtime").caption, "time");
    try {
        opened->execute("UPDATE Kids SET Lname = ?", {QString(17, u'x')});
        ADD_FAILURE() << "a last name too long was taken";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), "The last name takes at most 16 characters.");
    }
}

// Every caption of a file, one "table.field: caption" a line, in order.
QStringList captionsOf(Database &database)
{
    QStringList captions;
    for (const QString &table : database.tableNames())
        for (const FieldDef &field : database.tableDef(table).fields)
            if (!field.caption.isEmpty())
                captions << table + "." + field.name + ": " + field.caption;
    captions.sort();
    return captions;
}

// A club file made before its fields had captions (every table, none of
// them) gets, when opened, each caption a new file is made with: the
// tables' own declarations reach an older file too.
TEST_F(Opener, AFileWithoutCaptionsGetsThoseOfANewFileWhenOpened)
{
    db.close();
    QFile::remove(dbPath());
    QStringList made;
    {
        const std::unique_ptr<Database> club = DatabaseCreatorTestAccess::create(dbPath());
        made = captionsOf(*club);
        PlainConnection(club->path()).run("DELETE FROM corvalin_captions");
    }
    ASSERT_GT(made.size(), 100);
    EXPECT_TRUE(made.contains("MtEvents.Minage: minimum age"));
    db.open(dbPath());
    ASSERT_EQ(captionsOf(db), QStringList());
    db.close();
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(captionsOf(*opened), made);
}

// An older file may hold squad names that differ in letter case alone: it
// opens with every squad kept, the names said, and gains the index that
// holds names different in letter case once they are renamed. The engine's
// refusal then names the squad.
TEST_F(Opener, SquadNamesInOtherLetterCaseAreNamedAndKeptUntilRenamed)
{
    buildOld(release63);
    db.open(dbPath());
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY AUTOINCREMENT, SquadName TEXT(20) COLLATE NOCASE)");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Gold'), ('Silver'), ('GOLD'), ('\u00c9t\u00e9'), ('\u00e9T\u00c9')");
    db.close();
    {
        auto opened = open();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opener.notices(),
                  QStringList({"The squads Gold, GOLD have one name in different letter case; rename all but one of them "
                               "(Set Program Parameters, Squad names) so that each squad is told by its name.",
                               "The squads \u00c9t\u00e9, \u00e9T\u00c9 have one name in different letter case; rename all but one "
                               "of them (Set Program Parameters, Squad names) so that each squad is told by its name."}));
        EXPECT_EQ(opened->scalar("SELECT count(*) FROM Squads").toInt(), 5);
        EXPECT_LT(opened->tableDef("Squads").indexIndex("SquadNameOnce"), 0);
        opened->execute("UPDATE Squads SET SquadName = 'Gold 2' WHERE SquadName = 'GOLD' COLLATE BINARY");
        opened->execute("UPDATE Squads SET SquadName = 'Summer' WHERE SquadKey = 5");
    }
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opener.notices().isEmpty());
    const TableDef squads = opened->tableDef("Squads");
    ASSERT_GE(squads.indexIndex("SquadNameOnce"), 0);
    // The column's own index: letters beyond A to Z are the program's writers' to hold.
    EXPECT_FALSE(squads.indexes[squads.indexIndex("SquadNameOnce")].caseFolded);
    for (const char *twice : {"SILVER", "summer"}) {
        SCOPED_TRACE(twice);
        try {
            opened->execute("INSERT INTO Squads (SquadName) VALUES (?)", {QString::fromUtf8(twice)});
            ADD_FAILURE() << "a squad name taken twice";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
            EXPECT_EQ(e.message(), "There is already one with this squad: each must be different.");
        }
    }
    EXPECT_EQ(opened->scalar("SELECT count(*) FROM Squads").toInt(), 5);
}

TEST_F(Opener, TheOldestLayoutFillsCitizenAndMiddleAndThe62OneSetsTheRelayMeet)
{
    buildOld(unstamped);
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(layouts::values(*opened, "Kids", "UsCitizen"), QVariantList({true, false})); // a Canadian stays one
    EXPECT_EQ(layouts::values(*opened, "Kids", "Middle"), QVariantList({"J", QVariant()}));
    opened.reset();

    QFile::remove(dbPath());
    db.create(dbPath());
    buildOld(release62);
    opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(layouts::values(*opened, "Relays", "Meetkey"), QVariantList{QVariant(1)});
}

TEST_F(Opener, A63DatabaseWhoseSwimmersHaveSomeOrAllNewFieldsOpensAtOnce)
{
    for (int fields = 0; fields <= 4; ++fields) {
        SCOPED_TRACE(fields);
        QFile::remove(dbPath());
        db.create(dbPath());
        buildOld({"6.3 with new swimmer fields", "6.3", layouts::kids63Columns + fields,
                  int(layouts::swimEvents().size()), int(layouts::relays().size())});
        auto opened = open();
        ASSERT_TRUE(opened);
        EXPECT_EQ(stampOf(*opened), "6.7");
        layouts::expectLayout(*opened, "Kids", layouts::kids());
    }
}

// As an older release left a database it was stopped upgrading: the stamp
// written first, then none or some of the swimmer fields.
TEST_F(Opener, AStampedDatabaseMissingSwimmerFieldsGainsThemWhenOpened)
{
    for (const int columns : {layouts::oldKidsColumns, layouts::oldKidsColumns + 5, layouts::kids63Columns,
                              layouts::kids63Columns + 1, layouts::kids63Columns + 3}) {
        SCOPED_TRACE(columns);
        QFile::remove(dbPath());
        db.create(dbPath());
        buildOld({"6.7 cut short", "6.7", columns, int(layouts::swimEvents().size()), int(layouts::relays().size())});
        auto opened = open();
        ASSERT_TRUE(opened);
        layouts::expectLayout(*opened, "Kids", layouts::kids());
        EXPECT_EQ(layouts::values(*opened, "Kids", "Blind"), QVariantList({false, false}));
        // The 6.0 to 6.2 fields are filled as their upgrade fills them when they are new here.
        const bool new62 = columns == layouts::oldKidsColumns;
        EXPECT_EQ(layouts::values(*opened, "Kids", "Middle"), new62 ? QVariantList({"J", QVariant()}) : QVariantList({QString(), QString()}));
    }
}

// A failure at any step of an upgrade, the stamp's included, leaves the file
// on its old layout and stamp; the next open upgrades it whole.
TEST_F(Opener, AnUpgradeStoppedAtAnyStepLeavesTheDatabaseAsItWas)
{
    struct Stop
    {
        const char *name;
        std::function<void(Database &)> TableUpgrades::*step;
        bool after;
    };
    const Stop stops[] = {
        {"before the relay meet key", &TableUpgrades::relays62To63, false},
        {"after the relay meet key", &TableUpgrades::relays62To63, true},
        {"after the 6.0 to 6.2 swimmer fields", &TableUpgrades::swimmers60To62, true},
        {"after the 6.6 to 6.7 swimmer fields", &TableUpgrades::swimmers66To67, true},
        {"before the missing swimmer fields (the stamp written)", &TableUpgrades::swimmersMissingFields, false},
        {"after the missing swimmer fields", &TableUpgrades::swimmersMissingFields, true},
    };
    for (const OldLayout &old : {unstamped, release62, release63}) {
        for (const Stop &stop : stops) {
            TableUpgrades upgrades = clubTableUpgrades();
            std::function<void(Database &)> &step = upgrades.*stop.step;
            const std::function<void(Database &)> real = step;
            bool stopped = false;
            step = [&, real](Database &database) {
                if (stop.after)
                    real(database);
                stopped = true;
                throw std::runtime_error("stopped");
            };
            SCOPED_TRACE(old.name);
            SCOPED_TRACE(stop.name);
            QFile::remove(dbPath());
            db.create(dbPath());
            buildOld(old);
            dbUpdate stopping(upgrades);
            bool ok = true;
            const bool stoppedOpen = dbUpdateTestAccess::openDB(stopping, dbPath(), ok) != nullptr;
            if (!stopped)
                continue; // this layout's upgrade has no such step
            EXPECT_FALSE(stoppedOpen);
            {
                Database file;
                file.open(dbPath());
                EXPECT_EQ(file.tableNames().contains("Version"), old.stamp.has_value());
                if (old.stamp) {
                    EXPECT_EQ(stampOf(file), *old.stamp);
                }
                EXPECT_EQ(file.tableDef("Kids").fields.size(), old.kidColumns);
                EXPECT_EQ(file.tableDef("SwimEvents").fields.size(), old.swimColumns);
                if (old.relayColumns) {
                    EXPECT_EQ(file.tableDef("Relays").fields.size(), old.relayColumns);
                }
            }
            auto opened = open();
            ASSERT_TRUE(opened);
            EXPECT_EQ(stampOf(*opened), "6.7");
            layouts::expectLayout(*opened, "Kids", layouts::kids());
        }
    }
}

TEST_F(Opener, OtherStampsRunNoUpgradeButSwimsStillGetPoints)
{
    stamp("6.5");
    layouts::build(db, "Kids", layouts::kids(), layouts::kids63Columns);
    layouts::build(db, "SwimEvents", layouts::swimEvents(), layouts::oldSwimColumns);
    db.close();
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(stampOf(*opened), "6.5");
    EXPECT_EQ(opened->tableDef("Kids").fields.size(), layouts::kids63Columns);
    layouts::expectLayout(*opened, "SwimEvents", layouts::swimEvents());
}

TEST_F(Opener, PointsInOtherLetterCaseCountAsPresent)
{
    buildOld(withoutPoints);
    {
        Database file;
        file.open(dbPath());
        file.addField("SwimEvents", FieldDef{.name = "POINTS", .type = FieldType::Single});
    }
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->tableDef("SwimEvents").fields.size(), layouts::oldSwimColumns + 1);
    EXPECT_FALSE(opened->tableDef("SwimEvents").hasField("Place"));
}

TEST_F(Opener, EachOpenReadsItsOwnDatabasesStamp)
{
    buildOld(release63);
    const QString first = dbPath();
    const QString second = folders.path("Second.mdb");
    db.create(second);
    layouts::build(db, "Kids", layouts::kids(), layouts::kids63Columns);
    layouts::build(db, "SwimEvents", layouts::swimEvents(), int(layouts::swimEvents().size()));
    layouts::build(db, "Relays", layouts::relays(), layouts::oldRelayColumns);
    stamp("6.2");
    db.close();

    bool ok = false;
    auto opened = dbUpdateTestAccess::openDB(opener, first, ok);
    ASSERT_TRUE(ok);
    opened.reset();
    opened = dbUpdateTestAccess::openDB(opener, second, ok);
    ASSERT_TRUE(ok);
    layouts::expectLayout(*opened, "Relays", layouts::relays());
    EXPECT_EQ(stampOf(*opened), "6.7");
}

TEST_F(Opener, BadFilesFailQuietlyAndKeepWhatTheyHold)
{
    ScriptedUi &ui = ScriptedUi::install();
    struct Case { const char *name; std::function<void()> make; };
    const Case cases[] = {
        {"missing file", [] {}},
        {"not a database", [&] { writeFile(dbPath(), QByteArray("Standard Jet DB\0\0\0 not ours", 27).repeated(200)); }},
        {"empty file", [&] { writeFile(dbPath(), {}); }},
        {"table version in small letters", [&] {
             db.create(dbPath());
             layouts::build(db, "version", versionLayout, 2);
             db.execute("INSERT INTO version (Vernum) VALUES ('6.7')");
             db.close();
         }},
        {"Version without a row", [&] {
             db.create(dbPath());
             layouts::build(db, "Version", versionLayout, 2);
             db.close();
         }},
        {"Version row without a stamp", [&] {
             db.create(dbPath());
             stamp(QVariant());
             db.close();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.close();
        QFile::remove(dbPath());
        c.make();
        const QByteArray before = QFile::exists(dbPath()) ? readFile(dbPath()) : QByteArray();
        bool ok = true;
        EXPECT_EQ(dbUpdateTestAccess::openDB(opener, dbPath(), ok), nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(QFile::exists(dbPath()) ? readFile(dbPath()) : QByteArray(), before);
    }
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Opener, AReadOnlyFileFailsAndStaysAsItWas)
{
    buildOld(unstamped);
    const QByteArray before = readFile(dbPath());
    QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    if (access(dbPath().toLocal8Bit().constData(), W_OK) == 0)
        GTEST_SKIP() << "this user may write a read-only file (root)";
    EXPECT_FALSE(open());
    EXPECT_EQ(readFile(dbPath()), before);
}

TEST_F(Opener, RelationsMadeBeforeTheirIndexesGetThemWhenOpened)
{
    buildOld(release63);
    db.open(dbPath());
    db.createTable({.name = "Strokes", .fields = {FieldDef::autoIncrementKey("StrokeKey")}});
    db.execute("INSERT INTO Strokes DEFAULT VALUES");
    db.createRelation({.name = "StrokeKey_StrokeKey_2", .table = "Strokes", .foreignTable = "SwimEvents", .field = "StrokeKey"});
    // As an older release left it: the relation without its index.
    db.execute("DROP INDEX \"SwimEvents.StrokeKey_StrokeKey_2\"");
    db.close();
    auto opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->tableDef("SwimEvents").index("StrokeKey_StrokeKey_2").field.toLower(), "strokekey");
}

// A club's identity is in the file from the moment it is made or upgraded:
// a copy taken then (a backup restored into another folder) is the same
// club, never a new one that refuses the club's own entry files.
TEST_F(Opener, ACreatedOrUpgradedDatabaseHasItsIdentityAndACopyKeepsIt)
{
    const auto storedIdentity = [](Database &database) {
        return database.scalar("SELECT identity FROM corvalin_club").toString();
    };
    db.close();
    QFile::remove(dbPath());
    const QString created = folders.path("new/Corvalin.mdb");
    QDir().mkpath(folders.path("new"));
    QString createdIdentity;
    {
        std::unique_ptr<Database> made = DatabaseCreatorTestAccess::create(created);
        createdIdentity = storedIdentity(*made);
    }
    db.create(dbPath());
    buildOld(release63);
    QString upgradedIdentity;
    {
        auto opened = open();
        ASSERT_TRUE(opened);
        upgradedIdentity = storedIdentity(*opened);
    }
    EXPECT_FALSE(createdIdentity.isEmpty());
    EXPECT_FALSE(upgradedIdentity.isEmpty());
    EXPECT_NE(createdIdentity, upgradedIdentity);
    for (const auto &[original, identity] : {std::pair{created, createdIdentity}, std::pair{dbPath(), upgradedIdentity}}) {
        const QString copy = folders.path("restored/" + QFileInfo(original).dir().dirName() + ".mdb");
        QDir().mkpath(folders.path("restored"));
        ASSERT_TRUE(QFile::copy(original, copy));
        bool ok = false;
        auto restored = dbUpdateTestAccess::openDB(opener, copy, ok);
        ASSERT_TRUE(restored);
        EXPECT_EQ(ClubIdentity::of(*restored), identity) << original.toStdString();
    }
}
