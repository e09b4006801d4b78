#include "Ledra6Fixture.h"
#include "support/EngineProbe.h"

#include "history/MeetDeletion.h"
#include "history/SwimmerMeets.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/ClubUpgrades.h"
#include "shell/DatabaseCompaction.h"
#include "shell/DatabaseLife.h"
#include "platform/OpenWindows.h"
#include "support/DatabaseCompactionTestAccess.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/FamiliesTab.h"
#include "support/KilledAtStep.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/CurrencyTestAccess.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A club with the Smith family (John, SMITH) and the Jones family, their
// swimmers, meets, swims and bills, written through a connection of its own
// before the window starts.
class MaintenanceTest : public Ledra6Test
{
protected:
    void SetUp() override
    {
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
        db = std::make_unique<Database>();
        db->open(dbPath());
        smith = familyKey("Smith");
        jones = familyKey("Jones");
    }

    qint32 familyKey(const QString &last)
    {
        return db->scalar("SELECT ParentKey FROM Parents WHERE lname1 = ?", {last}).toInt();
    }
    qint32 addRow(const QString &table, const QVariantMap &values, const char *key)
    {
        const std::unique_ptr<Recordset> rs = db->openRecordset(table, RecordsetType::Table);
        rs->addNew();
        for (auto it = values.begin(); it != values.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
        rs->setBookmark(rs->lastModified());
        return rs->value(key).toInt();
    }
    qint32 addSwimmer(qint32 family, const QString &first, const QString &last)
    {
        return addRow("Kids", {{"ParentKey", family}, {"Frname", first}, {"Nickname", first}, {"Lname", last}}, "KidKey");
    }
    qint32 addMeet(const QDate &date) { return addRow("Meets", {{"MeetName", "Meet"}, {"MeetDate", date}}, "Meetkey"); }
    qint32 addSwim(qint32 kid, qint32 meet, int stroke, int distance, float time, int course = 1)
    {
        return addRow("SwimEvents",
                      {{"kidKey", kid}, {"meetKey", meet}, {"strokeKey", stroke}, {"Distance", distance},
                       {"swimtime", time}, {"courseKey", course}},
                      "eventKey");
    }
    void addBill(qint32 kid, int type, const char *amount, const QDate &date)
    {
        addRow("Bills",
               {{"KidKey", kid}, {"BillType", type}, {"Desc", "fee"}, {"Postdate", date},
                {"BillAmt", QVariant::fromValue(*CurrencyTestAccess::fromString(amount))}},
               "BillKey");
    }
    // The window, on the club once this connection is closed.
    Ledra6 &startClub()
    {
        db.reset();
        return start();
    }
    QList<qint32> keys(Database &on, const QString &sql)
    {
        QList<qint32> result;
        const std::unique_ptr<Recordset> rs = on.openRecordset(sql, RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            result << rs->value(0).toInt();
        return result;
    }
    // Both names are there, each a file of its own (not one file's two names).
    static bool filesApart(const QString &a, const QString &b)
    {
        struct stat first {};
        struct stat second {};
        return stat(QFile::encodeName(a).constData(), &first) == 0 && stat(QFile::encodeName(b).constData(), &second) == 0
               && first.st_ino != second.st_ino;
    }
    void chooseFamily(Ledra6 &w, const QString &text)
    {
        QListWidget *list = w.familiesTab().parentList();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(text))
                clickLine(list, i);
        }
    }

    std::unique_ptr<Database> db;
    qint32 smith = 0;
    qint32 jones = 0;
};

} // namespace

TEST_F(MaintenanceTest, GuardedCommandsWantADatabaseAndTheRestDoNothingWithout)
{
    recordDatabase(folders.path("none/Corvalin.mdb"));
    Ledra6 &w = startClub();
    using Id = Ledra6Menus::Command;
    for (const Id command : {Id::RemoveDuplicateTimes, Id::RemoveZeroTimes, Id::CompactDatabase, Id::CompressBills,
                             Id::DeleteFamily, Id::ProgramParameters, Id::ConvertNames}) {
        w.setStatus("");
        w.menus().action(command)->trigger();
        settle();
        EXPECT_EQ(w.panelText(4), "Must open a database first") << command;
    }
    EXPECT_EQ(ui.beeps(), 7);
    w.setStatus("");
    w.menus().action(Id::MakeZipBackup)->trigger();
    settle();
    EXPECT_EQ(ui.beeps(), 7);
    EXPECT_EQ(w.panelText(4), "");
    EXPECT_EQ(ui.shown().size(), 7u);
}

TEST_F(MaintenanceTest, DuplicateTimesAreThoseOfTheSameTimeMeetDateStrokeAndDistance)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 bob = addSwimmer(jones, "Bob", "Jones");
    const qint32 dayA = addMeet(QDate(2005, 4, 9));
    const qint32 dayA2 = addMeet(QDate(2005, 4, 9));
    const qint32 dayB = addMeet(QDate(2005, 5, 1));
    const qint32 gone = addMeet(QDate(2005, 6, 1));
    // Yards and metres at one meet date: the course is not compared.
    const qint32 freeY = addSwim(ann, dayA, 1, 100, 105.32f, 1);
    const qint32 freeM = addSwim(ann, dayA2, 1, 100, 105.32f, 3);
    // A, B, A: the third repeats the first, the second stays.
    const qint32 backA = addSwim(ann, dayA, 2, 50, 32.10f);
    const qint32 backB = addSwim(ann, dayB, 2, 50, 32.10f);
    const qint32 backA2 = addSwim(ann, dayA, 2, 50, 32.10f);
    // The same swim on different dates, and swims of a meet that was deleted.
    const qint32 breastA = addSwim(bob, dayA, 3, 50, 40.0f);
    const qint32 breastB = addSwim(bob, dayB, 3, 50, 40.0f);
    const qint32 orphan1 = addSwim(bob, gone, 4, 50, 35.0f);
    const qint32 orphan2 = addSwim(bob, gone, 4, 50, 35.0f);
    // A meet deleted by an older program, which left its swims behind.
    for (const RelationDef &relation : db->relations()) {
        if (relation.table.compare("Meets", Qt::CaseInsensitive) == 0)
            db->dropRelation(relation.name);
    }
    db->execute("DELETE FROM Meets WHERE Meetkey = ?", {gone});

    Ledra6 &w = startClub();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Duplicate times removed: 2"}));
    const QList<qint32> left = keys(*w.database(), "SELECT eventKey FROM SwimEvents ORDER BY eventKey");
    EXPECT_EQ(left, QList<qint32>({freeY, backA, backB, breastA, breastB, orphan1, orphan2}));
    EXPECT_FALSE(left.contains(freeM) || left.contains(backA2));
    // The panel says what was done, not the last swimmer looked at.
    EXPECT_EQ(w.panelText(4), "Duplicate times removed: 2");
    // Until the next command: that one starts from the database's name.
    w.menus().action(Ledra6Menus::Command::ViewAllFamilies)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), w.database()->path());
}

// A meet imported twice stores its relays twice: the copies go with their
// legs; a relay of another time, team or meet stays. A senior relay is the
// same relay whether the program wrote its True (-1) or another program (1).
TEST_F(MaintenanceTest, DuplicateTimesTakeRepeatedRelaysWithTheirLegs)
{
    const qint32 kid = addSwimmer(smith, "Ann", "Smith");
    const qint32 meet = addMeet(QDate(2005, 4, 9));
    const qint32 other = addMeet(QDate(2005, 5, 9));
    const auto relay = [&](qint32 at, const char *team, double time, bool senior = false) {
        const qint32 key = addRow("Relays",
                                  {{"relayName", team}, {"minage", 11}, {"maxage", 12}, {"Senior", senior}, {"Sex", "F"},
                                   {"courseKey", 1}, {"strokeKey", 6}, {"distance", 200}, {"SwimTime", time},
                                   {"Meetkey", at}},
                                  "relayKey");
        for (int leg = 1; leg <= 4; ++leg)
            addRow("RelayKid", {{"Eventkey", key}, {"KidKey", kid}, {"LegNumber", leg}}, "relayKidKey");
        return key;
    };
    const qint32 first = relay(meet, "A", 120.5);
    const qint32 teamB = relay(meet, "B", 120.5);
    relay(meet, "A", 120.5);
    const qint32 slower = relay(meet, "A", 125.0);
    const qint32 elsewhere = relay(other, "A", 120.5);
    relay(meet, "B", 120.5);
    const qint32 senior = relay(meet, "C", 120.5, true);
    db->execute("UPDATE Relays SET Senior = 1 WHERE relayKey = ?", {relay(meet, "C", 120.5)});

    Ledra6 &w = startClub();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.questions().size(), 1);
    EXPECT_TRUE(ui.questions().value(0).contains("\rRelay A: 200 Free Relay 1:20.50 on 04-09-2005\r"))
        << ui.questions().value(0).toStdString();
    EXPECT_EQ(ui.messages(), QStringList({"Duplicate times removed: 3"}));
    EXPECT_EQ(keys(*w.database(), "SELECT relayKey FROM Relays ORDER BY relayKey"),
              QList<qint32>({first, teamB, slower, elsewhere, senior}));
    EXPECT_EQ(keys(*w.database(), "SELECT DISTINCT Eventkey FROM RelayKid ORDER BY Eventkey"),
              QList<qint32>({first, teamB, slower, elsewhere, senior}));
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM RelayKid").toInt(), 20);
}

// A club's real 800 results went, and the 800 splits stored inside their
// 1500s stayed in their place, without a question.
TEST_F(MaintenanceTest, DuplicateTimesNeverKeepASplitInPlaceOfASwimAndAskFirst)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 meet = addMeet(QDate(2005, 4, 9));
    const auto swim = [&](int distance, float time, qint32 splitOf) {
        return addRow("SwimEvents",
                      {{"kidKey", ann}, {"meetKey", meet}, {"strokeKey", 1}, {"Distance", distance},
                       {"swimtime", time}, {"courseKey", 1}, {"SplitEventKey", splitOf}},
                      "eventKey");
    };
    const qint32 mile = swim(1500, 1820.5f, 0);
    const qint32 split800 = swim(800, 942.1f, mile);
    const qint32 eight = swim(800, 942.1f, 0);
    // A meet imported twice: the 100 and its 50 split, twice.
    const qint32 hundred = swim(100, 105.32f, 0);
    const qint32 split50 = swim(50, 31.5f, hundred);
    const qint32 again = swim(100, 105.32f, 0);
    const qint32 againSplit = swim(50, 31.5f, again);
    Ledra6 &w = startClub();

    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.questions(),
              QStringList{"These times repeat another of the same swimmer (or relay team), time, meet date, stroke and "
                          "distance:\rAnn Smith: 100 Free 1:05.32 on 04-09-2005 with its split\r"
                          "Do you want to remove this duplicate time?"});
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM SwimEvents").toInt(), 7);
    EXPECT_EQ(w.panelText(4), "No duplicate times removed");

    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Duplicate times removed: 1"}));
    EXPECT_EQ(keys(*w.database(), "SELECT eventKey FROM SwimEvents ORDER BY eventKey"),
              QList<qint32>({mile, split800, eight, hundred, split50}));
    EXPECT_FALSE(keys(*w.database(), "SELECT eventKey FROM SwimEvents").contains(againSplit));

    ui.clear();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"No duplicate times were found."}));
    EXPECT_TRUE(ui.questions().isEmpty());
}

TEST_F(MaintenanceTest, ZeroTimesGoAndTheNearestTimeStays)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 meet = addMeet(QDate(2005, 4, 9));
    addSwim(ann, meet, 1, 50, 0.0f);
    addSwim(ann, meet, 1, 25, 0.0f);
    const qint32 kept = addSwim(ann, meet, 1, 100, 0.01f);
    Ledra6 &w = startClub();
    w.menus().action(Ledra6Menus::Command::RemoveZeroTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Zero times removed: 2"}));
    EXPECT_EQ(keys(*w.database(), "SELECT eventKey FROM SwimEvents"), QList<qint32>({kept}));
}

// Every command that removes swims takes what names them along: no split is
// left without its swim, no lead-off split or leg without its relay (a split
// left behind showed on the Swimmers tab as the swimmer's best time).
TEST_F(MaintenanceTest, EveryRemovalOfSwimsLeavesNoSplitOrLegBehind)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 bob = addSwimmer(jones, "Bob", "Jones");
    const qint32 spring = addMeet(QDate(2005, 4, 9));
    const qint32 summer = addMeet(QDate(2005, 6, 9));
    const qint32 fall = addMeet(QDate(2005, 9, 9));
    const auto split = [&](qint32 of, qint32 kid, qint32 meet, float time) {
        return addRow("SwimEvents",
                      {{"kidKey", kid}, {"meetKey", meet}, {"strokeKey", 1}, {"Distance", 50}, {"swimtime", time},
                       {"courseKey", 1}, {"SplitEventKey", of}},
                      "eventKey");
    };
    const auto swimWithSplit = [&](qint32 kid, qint32 meet, int distance, float time) {
        const qint32 swim = addSwim(kid, meet, 1, distance, time);
        split(swim, kid, meet, 15.2f);
        return swim;
    };
    const auto relay = [&](qint32 meet) {
        const qint32 key = addRow("Relays",
                                  {{"relayName", "A"}, {"minage", 11}, {"maxage", 12}, {"Senior", false}, {"Sex", "F"},
                                   {"courseKey", 1}, {"strokeKey", 6}, {"distance", 200}, {"SwimTime", 120.5},
                                   {"Meetkey", meet}},
                                  "relayKey");
        for (int leg = 1; leg <= 4; ++leg)
            addRow("RelayKid", {{"Eventkey", key}, {"KidKey", ann}, {"LegNumber", leg}}, "relayKidKey");
        split(-key, ann, meet, 29.9f);
        return key;
    };
    const qint32 zero = swimWithSplit(ann, spring, 100, 0.0f);
    swimWithSplit(ann, spring, 200, 140.1f);
    swimWithSplit(ann, spring, 200, 140.1f);
    relay(spring);
    relay(spring);
    const qint32 byHand = swimWithSplit(ann, summer, 400, 300.5f);
    swimWithSplit(ann, fall, 500, 400.5f);
    relay(fall);
    swimWithSplit(bob, summer, 100, 110.1f);
    Ledra6 &w = startClub();
    Database &on = *w.database();
    const auto orphans = [&on] {
        return on.scalar("SELECT (SELECT count(*) FROM SwimEvents s WHERE s.SplitEventKey > 0 AND NOT EXISTS "
                         "(SELECT 1 FROM SwimEvents p WHERE p.eventKey = s.SplitEventKey)) + "
                         "(SELECT count(*) FROM SwimEvents s WHERE s.SplitEventKey < 0 AND NOT EXISTS "
                         "(SELECT 1 FROM Relays r WHERE r.relayKey = -s.SplitEventKey)) + "
                         "(SELECT count(*) FROM RelayKid k WHERE NOT EXISTS (SELECT 1 FROM Relays r WHERE r.relayKey = k.Eventkey))")
            .toInt();
    };
    const auto count = [&on](const QString &sql, const QVariantList &values = {}) { return on.scalar(sql, values).toInt(); };
    const int swims = count("SELECT count(*) FROM SwimEvents");

    w.menus().action(Ledra6Menus::Command::RemoveZeroTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Zero times removed: 1"}));
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE eventKey = ?", {zero}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents"), swims - 2);
    EXPECT_EQ(orphans(), 0);

    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    EXPECT_EQ(ui.messages().value(1), "Duplicate times removed: 2");
    EXPECT_EQ(count("SELECT count(*) FROM Relays WHERE Meetkey = ?", {spring}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ?", {spring}), 3);
    EXPECT_EQ(orphans(), 0);

    SwimmerMeets::deleteSwim(on, byHand); // Times by meet
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ? AND kidKey = ?", {summer, ann}), 0);
    EXPECT_EQ(orphans(), 0);

    EXPECT_EQ(MeetDeletion(on).remove(fall), ""); // Edit meet information
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ?", {fall}), 0);
    EXPECT_EQ(orphans(), 0);

    chooseFamily(w, "Jones");
    ui.answerYes();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {bob}), 0);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents"), 3); // Ann's spring swim, its split and a relay's lead-off split
}

// The program goes on with the compacted database, and says so.
TEST_F(MaintenanceTest, CompactionKeepsTheOldFileAsMdoAndOpensTheCompactedDatabaseAgain)
{
    addSwimmer(smith, "Ann", "Smith");
    writeFile(dataFolder() + "/Corvalin.mdo", "an older copy");
    Ledra6 &w = startClub();
    w.show();
    w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.messages(), QStringList({"The database was compacted and is open again:\r" + dbPath() + "\rThe file as it "
                                          "was before is kept as:\r" + dataFolder() + "/Corvalin.mdo"}));
    ASSERT_TRUE(w.dbOpen());
    EXPECT_EQ(QFileInfo(w.database()->path()), QFileInfo(dbPath()));
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
    EXPECT_EQ(w.panelText(4), dbPath());
    w.database()->execute("INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                          "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'");
    window.reset();
    for (const QString &path : {dbPath(), dataFolder() + "/Corvalin.mdo"}) {
        Database reopened;
        reopened.open(path);
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1) << path.toStdString();
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Parents").toInt(), path == dbPath() ? 3 : 2) << path.toStdString();
    }
}

TEST_F(MaintenanceTest, AFailedCompactionLeavesTheDatabaseOpenAtItsPath)
{
    // A folder where the old copy must go: it cannot be replaced, so the step fails.
    const QString blocked = dataFolder() + "/Corvalin.mdo";
    QDir().mkpath(blocked + "/inside");
    db.reset();
    Ledra6 &w = start();
    w.show();
    w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("Could not compact the database: ")) << ui.messages().front().toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 2);
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
    EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo.*"}, QDir::Files | QDir::Hidden), QStringList()) << "no half copy left";
}

// Another program holding the database, or a file step of the kept copy that
// fails (a disk error at the sync or the rename): the window goes on with the
// original.
TEST_F(MaintenanceTest, ACompactionThatCannotFinishLeavesTheDatabaseOpen)
{
    db.reset();
    using Step = ReplacingFile::Step;
    struct Case
    {
        const char *what;
        std::optional<Step> step; // none: another program holds a write transaction
        const char *file;         // the file whose step fails
        const char *says;
    };
    const Case cases[] = {
        {"another program writing", std::nullopt, "", "another program has the database open"},
        {"sync fails", Step::Sync, "/Corvalin.mdo.corvalin-save-", "Input/output error"},
        {"rename fails", Step::Rename, "/Corvalin.mdo", "Input/output error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.clear();
        Ledra6 &w = start();
        sqlite3 *other = nullptr;
        if (!c.step) {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            const QString failing = QFileInfo(dataFolder() + c.file).absoluteFilePath();
            ReplacingFile::setStepHook([&c, failing](Step step, const QString &target) {
                return step == *c.step && QFileInfo(target).absoluteFilePath().startsWith(failing) ? EIO : 0;
            });
        }
        w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
        ReplacingFile::setStepHook({});
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().startsWith("Could not compact the database: ")) << ui.messages().front().toStdString();
        EXPECT_TRUE(ui.messages().front().contains(c.says)) << ui.messages().front().toStdString();
        ASSERT_TRUE(w.dbOpen());
        EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
        EXPECT_EQ(w.panelText(4), dbPath());
        w.database()->execute("DELETE FROM Parents WHERE Lname1 = 'Jones'");
        // Other programs get in again.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        window.reset();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList()) << "no copy left";
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    }
}

// Another program's commit just before the compaction is in the compacted
// file: right before it (the program has not looked since), and after a
// refusal, once that program's open transaction committed.
TEST_F(MaintenanceTest, TheCompactedFileHoldsWhatAnotherProgramCommittedJustBefore)
{
    db.reset();
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "after a refusal" : "just before");
        ui.clear();
        Ledra6 &w = start();
        ASSERT_EQ(w.familiesTab().parentList()->count(), 2);
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
        const char *brown = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                            "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'";
        if (refusedFirst) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, brown, nullptr, nullptr, nullptr), SQLITE_OK);
            w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
            settle();
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(ui.messages().front().contains("another program has the database open")) << ui.messages().front().toStdString();
            ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            ui.clear();
        } else {
            ASSERT_EQ(sqlite3_exec(other, brown, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(other);
        w.menus().action(Ledra6Menus::Command::CompactDatabase)->trigger();
        settle();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().front().contains("was compacted")) << ui.messages().front().toStdString();
        EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
        window.reset();
        Database compacted;
        compacted.open(dbPath());
        EXPECT_EQ(compacted.scalar("SELECT COUNT(*) FROM Parents WHERE Lname1 = 'Brown'").toInt(), 1);
        compacted.close();
        QFile::remove(dataFolder() + "/Corvalin.mdo");
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
    }
}

// Another program that starts writing the moment the compaction lets go of the
// file: the compacted database opens once that write is done, and a write
// held past the busy timeout leaves no database open but says what became of
// the compaction and its .mdo.
TEST_F(MaintenanceTest, TheReopenAfterACompactionWaitsForAnotherProgramsWriteAndSaysWhatBecameOfIt)
{
    db.reset();
    struct Case
    {
        const char *what;
        int holdMs; // how long the other program holds its write
        bool opens;
    };
    for (const Case &c : {Case{"a short write", 1000, true}, Case{"a write held past the busy timeout", 6500, false}}) {
        SCOPED_TRACE(c.what);
        ui.clear();
        // The windows close just before the program lets go of the file: the
        // other program begins its write then.
        struct WriterAtClose : OpenWindows
        {
            QString path;
            int holdMs = 0;
            std::thread writer;
            bool began = false;
            // The write ends when its time is up or the compaction has
            // returned, whichever comes first: a write held past the busy
            // timeout need not be waited out once the program gave up on it.
            std::mutex mutex;
            std::condition_variable returned;
            bool compactionReturned = false;
            void compactionDone()
            {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    compactionReturned = true;
                }
                returned.notify_all();
            }
            bool mayLetGo() override { return true; }
            bool mayDropWork() override { return true; }
            void closeHolders() override
            {
                // Only the compaction's close: not the test's own at the end.
                if (began)
                    return;
                sqlite3 *other = nullptr;
                sqlite3_open(QFile::encodeName(path).constData(), &other);
                began = sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Parents SET Frname1 = Frname1", nullptr, nullptr,
                                     nullptr) == SQLITE_OK;
                EXPECT_TRUE(began) << sqlite3_errmsg(other);
                writer = std::thread([this, other, hold = holdMs] {
                    {
                        std::unique_lock<std::mutex> lock(mutex);
                        returned.wait_for(lock, std::chrono::milliseconds(hold), [this] { return compactionReturned; });
                    }
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                    sqlite3_close(other);
                });
            }
        } windows;
        windows.path = dbPath();
        windows.holdMs = c.holdMs;
        DatabaseLife life(clubTableUpgrades());
        life.setWindows(windows);
        ASSERT_TRUE(life.open(dbPath()));
        EXPECT_TRUE(life.compact());
        windows.compactionDone();
        ASSERT_TRUE(windows.writer.joinable());
        windows.writer.join();
        EXPECT_EQ(life.isOpen(), c.opens);
        EXPECT_TRUE(QFileInfo(dataFolder() + "/Corvalin.mdo").isFile());
        if (c.opens) {
            EXPECT_EQ(ui.messages(), QStringList());
        } else {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_TRUE(ui.messages().front().contains("is locked by another program")) << ui.messages().front().toStdString();
            EXPECT_TRUE(ui.messages().front().endsWith("The database was compacted; the file as it was before is kept as " +
                                                       dataFolder() + "/Corvalin.mdo."))
                << ui.messages().front().toStdString();
        }
        life.close();
        QFile::remove(dataFolder() + "/Corvalin.mdo");
    }
}

// A program that opened the file before the compaction and waits on it: from
// the copy until the compaction is done it neither reads nor commits (a
// commit then would be missing from the copy), and the file it then writes
// is the compacted database at its path, whole, never the kept copy.
TEST_F(MaintenanceTest, AProgramWaitingOnTheFileWritesTheCompactedDatabaseAndTheCopyStaysWhole)
{
    using Step = DatabaseCompaction::Step;
    const QString copy = dataFolder() + "/Corvalin.mdo";
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &other), SQLITE_OK);
    const auto add = [other](Step step) {
        const QByteArray sql = "INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) SELECT 'Step" + QByteArray::number(int(step)) +
                               "', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'";
        return sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr);
    };
    QStringList refused;
    {
        DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(*db);
        compaction.setStepHook([&](Step step) {
            const int read = sqlite3_exec(other, "SELECT COUNT(*) FROM Parents", nullptr, nullptr, nullptr);
            const int write = add(step);
            if (read == SQLITE_BUSY && write == SQLITE_BUSY)
                refused << QString::number(int(step));
            else
                EXPECT_EQ(write, SQLITE_OK) << sqlite3_errmsg(other);
        });
        compaction.run();
    }
    EXPECT_EQ(refused, QStringList({QString::number(int(Step::CopyKept)), QString::number(int(Step::Compacted))}));
    // Once the program has opened the compacted file again, the waiting
    // program goes on writing it.
    db->open(dbPath());
    EXPECT_EQ(add(Step::DatabaseClosed), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
    const auto lastNames = [](Database &file) {
        QStringList names;
        const std::unique_ptr<Recordset> rs = file.openRecordset("SELECT Lname1 FROM Parents ORDER BY Lname1", RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            names << rs->value(0).toString();
        return names;
    };
    const QString after = "Step" + QString::number(int(Step::DatabaseClosed));
    EXPECT_EQ(db->scalar("PRAGMA quick_check").toString(), "ok");
    EXPECT_EQ(lastNames(*db), QStringList({"Jones", "Smith", after, after}));
    db->close();
    Database kept;
    kept.open(copy);
    EXPECT_EQ(kept.scalar("PRAGMA quick_check").toString(), "ok");
    EXPECT_EQ(lastNames(kept), QStringList({"Jones", "Smith"}));
}

TEST_F(MaintenanceTest, WorkReachesTheDatabaseFileOnceTheWindowIsIdle)
{
    Ledra6 &w = startClub();
    w.database()->execute("INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                          "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'");
    w.Refresh_ps();
    chooseFamily(w, "Brown");
    QCoreApplication::processEvents();
    int busy = 0;
    for (sqlite3_stmt *s = sqlite3_next_stmt(EngineProbe::handle(*w.database()), nullptr); s; s = sqlite3_next_stmt(EngineProbe::handle(*w.database()), s))
        busy += sqlite3_stmt_busy(s) ? 1 : 0;
    EXPECT_EQ(busy, 0) << "no read stays open between commands";
    // The file alone, as a copy made by another program holds it.
    const QString copy = folders.path("copy/Corvalin.mdb");
    QDir().mkpath(folders.path("copy"));
    ASSERT_EQ(QProcess::execute("cp", {dbPath(), copy}), 0);
    Database copied;
    copied.open(copy);
    EXPECT_EQ(copied.scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
}

// A kill between any two steps of the compaction (no destructor runs, no
// file is tidied) leaves the database whole at its path: the next start
// opens it, removes the work file, and keeps the old copy once it was made.
TEST_F(MaintenanceTest, ACompactionKilledBetweenAnyTwoStepsLeavesTheDatabaseWholeAtItsPath)
{
    addSwimmer(smith, "Ann", "Smith");
    // No connection crosses into the process that is killed: it opens its own.
    db.reset();
    for (DatabaseCompaction::Step step : {DatabaseCompaction::Step::CopyKept, DatabaseCompaction::Step::Compacted,
                                          DatabaseCompaction::Step::DatabaseClosed}) {
        SCOPED_TRACE(int(step));
        const auto killed = [this, step] {
            Database open;
            open.open(dbPath());
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            compaction.setStepHook([step](DatabaseCompaction::Step reached) {
                if (reached == step)
                    ::_exit(KilledAtStep);
            });
            compaction.run();
            ::_exit(0);
        };
        EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");

        ui.clear();
        Ledra6 &w = start();
        EXPECT_TRUE(ui.shown().empty()) << ui.messages().join("|").toStdString();
        ASSERT_TRUE(w.dbOpen());
        EXPECT_EQ(w.familiesTab().parentList()->count(), 2);
        EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
        EXPECT_EQ(w.database()->scalar("PRAGMA journal_mode").toString(), "wal");
        window.reset();
        const QString old = dataFolder() + "/Corvalin.mdo";
        ASSERT_TRUE(QFile::exists(old));
        EXPECT_TRUE(filesApart(old, dbPath()));
        Database copy;
        copy.open(old);
        EXPECT_EQ(copy.scalar("PRAGMA quick_check").toString(), "ok");
        EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
        copy.close();
        QFile::remove(old);
    }
}

TEST_F(MaintenanceTest, NamesTypedInCapitalsTurnToMixedCase)
{
    db->execute("UPDATE Parents SET frname1 = 'JOHN', lname1 = 'MCDONALD', lname2 = NULL WHERE ParentKey = ?", {smith});
    const qint32 kid = addSwimmer(smith, "ANN", "O'BRIEN");
    Ledra6 &w = startClub();
    w.menus().action(Ledra6Menus::Command::ConvertNames)->trigger();
    Database &on = *w.database();
    EXPECT_EQ(on.scalar("SELECT frname1 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "John");
    EXPECT_EQ(on.scalar("SELECT frname2 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "Mary");
    EXPECT_EQ(on.scalar("SELECT lname1 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "McDonald");
    EXPECT_EQ(on.scalar("SELECT lname2 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "");
    EXPECT_EQ(on.scalar("SELECT Frname || '/' || Nickname || '/' || Lname FROM Kids WHERE KidKey = ?", {kid}).toString(),
              "Ann/Ann/O'Brien");
    EXPECT_EQ(w.familiesTab().parentList()->findItems("McDonald", Qt::MatchContains).size(), 1);
}

TEST_F(MaintenanceTest, BillCompressionKeepsEveryBalance)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 tom = addSwimmer(smith, "Tom", "Smith");
    addBill(tom, 1, "-20.00", QDate(2004, 1, 5));
    addBill(ann, 1, "-15.50", QDate(2004, 2, 5));
    addBill(ann, 1, "10.00", QDate(2004, 3, 5));
    addBill(ann, 3, "-5.00", QDate(2004, 3, 5));
    addBill(tom, 3, "5.00", QDate(2004, 4, 5));
    addBill(ann, 7, "-1.00", QDate(2004, 4, 5));
    // A fee type added in Program parameters is compressed as the first four
    // are; a type the club has no fee of stays as it stands.
    const qint32 camp = addRow("FeeType", {{"FeeName", "Swim camp"}}, "feeKey");
    addBill(tom, camp, "-30.00", QDate(2004, 5, 5));
    addBill(ann, camp, "12.00", QDate(2004, 6, 5));
    const QString rows = "SELECT KidKey, BillType, Desc, Postdate, BillAmt FROM Bills ORDER BY BillType, BillKey";
    const auto table = [&](Database &on) {
        QStringList out;
        const std::unique_ptr<Recordset> rs = on.openRecordset(rows, RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            out << QStringList{rs->value(0).toString(), rs->value(1).toString(), rs->value(2).toString(),
                               rs->value(3).toDate().toString("yyyy-MM-dd"), rs->currency("BillAmt").toString(2)}
                       .join('|');
        return out;
    };
    const QStringList before = table(*db);

    Ledra6 &w = startClub();
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::CompressBills)->trigger();
    settle();
    EXPECT_EQ(table(*w.database()), before);

    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::CompressBills)->trigger();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(table(*w.database()),
              QStringList({QString::number(tom) + "|1|Brought fwd|" + today + "|-25.50",
                           QString::number(ann) + "|3|Brought fwd|" + today + "|0.00",
                           QString::number(tom) + "|" + QString::number(camp) + "|Brought fwd|" + today + "|-18.00",
                           QString::number(ann) + "|7|fee|2004-04-05|-1.00"}));
    EXPECT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(w.panelText(4), "Bills compressed to single balances"); // not the last family's name
}

TEST_F(MaintenanceTest, DeleteFamilyAsksTwiceAndTheSecondNoUndoesIt)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    addSwim(ann, addMeet(QDate(2005, 4, 9)), 1, 50, 30.0f);
    addBill(ann, 1, "-20.00", QDate(2004, 1, 5));
    const auto counts = [](Database &on) {
        return QStringList{on.scalar("SELECT COUNT(*) FROM Parents").toString(), on.scalar("SELECT COUNT(*) FROM Kids").toString(),
                           on.scalar("SELECT COUNT(*) FROM SwimEvents").toString(), on.scalar("SELECT COUNT(*) FROM Bills").toString()}
            .join(',');
    };
    Ledra6 &w = startClub();
    // The question names both parents.
    w.database()->execute("UPDATE Parents SET Frname2 = 'Mary' WHERE Lname1 = 'Smith'");
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "First select a family");

    chooseFamily(w, "Smith");
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    ui.answerYes();
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(counts(*w.database()), "2,1,1,1");
    EXPECT_EQ(w.familiesTab().parentList()->count(), 2);

    chooseFamily(w, "Smith");
    ui.answerYes();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(counts(*w.database()), "1,0,0,0");
    EXPECT_EQ(w.familiesTab().parentList()->count(), 1);
    // No family is chosen now: nothing to view or bill.
    for (const char *button : {"View", "Bill"})
        EXPECT_FALSE(w.familiesTab().findChild<QWidget *>(button)->isEnabled()) << button;
    EXPECT_EQ(ui.questions(),
              QStringList({"Are you sure you want to delete the family Smith, John & Mary?",
                           "Are you sure you want to delete the family Smith, John & Mary?",
                           "You have just deleted a family along with kids. events and bill info.\r"
                           "Ae you sure you wanted to delete all this?",
                           "Are you sure you want to delete the family Smith, John & Mary?",
                           "You have just deleted a family along with kids. events and bill info.\r"
                           "Ae you sure you wanted to delete all this?"}));
}

TEST_F(MaintenanceTest, ProgramParametersOpensTheSettingsDialogOnTheOpenDatabase)
{
    Ledra6 &w = startClub();
    QStringList titles;
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::ProgramParameters)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList({"Set Program Parameters"}));
}

TEST_F(MaintenanceTest, ACompactionTheDiskOrFolderRefusesSaysWhyAndLeavesNothingBehind)
{
    addSwimmer(smith, "Ann", "Smith");
    db.reset();
    struct Case
    {
        const char *what;
        std::function<void()> refuse;
        std::function<void()> allow;
        const char *says;
    };
    const QByteArray folder = QFile::encodeName(dataFolder());
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const Case cases[] = {
        // The file-size limit of the process stands for a full disk: every
        // write past it fails, as on a disk with no room left.
        {"disk full",
         [&] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit small = unlimited;
             small.rlim_cur = 8192;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }, "a copy of the database could not be written in "},
        {"read-only folder", [&] { chmod(folder.constData(), 0555); }, [&] { chmod(folder.constData(), 0755); },
         "you may not write in the folder "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.what == std::string("read-only folder") && geteuid() == 0)
            continue; // root writes in any folder
        QString said;
        {
            Database open;
            open.open(dbPath());
            open.checkpoint();
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            c.refuse();
            try {
                compaction.run();
            } catch (const std::exception &e) {
                said = QString::fromUtf8(e.what());
            }
            c.allow();
        }
        EXPECT_TRUE(said.startsWith(c.says)) << said.toStdString();
        EXPECT_FALSE(said.contains("unable to open")) << said.toStdString();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList());
        Database reopened;
        reopened.open(dbPath());
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    }

    // The disk fills once the copy is kept, while the file is compacted: the
    // copy, as large as the database, goes with the failure, which says so.
    {
        QString said;
        {
            Database open;
            open.open(dbPath());
            open.checkpoint();
            DatabaseCompaction compaction = DatabaseCompactionTestAccess::of(open);
            compaction.setStepHook([&](DatabaseCompaction::Step step) {
                if (step == DatabaseCompaction::Step::CopyKept)
                    cases[0].refuse();
            });
            try {
                compaction.run();
            } catch (const std::exception &e) {
                said = QString::fromUtf8(e.what());
            }
            cases[0].allow();
        }
        EXPECT_TRUE(said.startsWith("the compacted database could not be written in ")) << said.toStdString();
        EXPECT_TRUE(said.endsWith("the database stands as it was, and the copy made of it before was removed")) << said.toStdString();
        EXPECT_EQ(QDir(dataFolder()).entryList({"Corvalin.mdo*"}, QDir::Files | QDir::Hidden), QStringList());
        Database reopened;
        reopened.open(dbPath());
        EXPECT_EQ(reopened.scalar("SELECT COUNT(*) FROM Kids").toInt(), 1);
    }

    // What a kill during a compaction leaves goes at the next start-up: a
    // copy cut short with its journal, or a journal alone; nothing else.
    const QString copyCutShort = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "AbC123";
    const QString journalAlone = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "XyZ789-wal";
    const QString notACopy = "/Corvalin.mdo" + ReplacingFile::temporaryMarker() + "AbC1234";
    for (const QString &left : {copyCutShort, copyCutShort + "-journal", journalAlone, notACopy})
        writeFile(dataFolder() + left, "left by a kill");
    DatabaseCompaction::removeLeftovers(dbPath());
    for (const QString &left : {copyCutShort, copyCutShort + "-journal", journalAlone})
        EXPECT_FALSE(QFile::exists(dataFolder() + left)) << left.toStdString();
    EXPECT_TRUE(QFile::exists(dataFolder() + notACopy));
}
