/*
 * Drives the window's maintenance commands against a club seeded through MaintenanceFixture:
 * removing duplicate and zero times, compressing bills, converting capitalised names, deleting a
 * family, opening program parameters, and leaving no read open between commands. Each test seeds
 * rows, starts the window with startClub, queues answers on ui before it triggers a menu action,
 * then calls settle where the command runs modals. Results are checked in the window's database,
 * in the messages and questions ui recorded, and in status panel 4. Queued answers are used in the
 * order the questions come, so the order of answerYes and answerNo calls matters.
 */
#include "MaintenanceFixture.h"

namespace {

// An empty subclass, so these tests are grouped under their own fixture name.
class MaintenanceTest : public MaintenanceFixture
{
};

} // namespace

TEST_F(MaintenanceTest, GuardedCommandsWantADatabaseAndTheRestDoNothingWithout)
{
    // The recorded path lies in a folder this test never creates, so the window starts with no
    // database open.
    recordDatabase(folders.path("none/Corvalin.mdb"));
    Ledra6 &w = startClub();
    using Id = Ledra6Menus::Command;
    // All seven guarded commands should set panel 4 and beep once each, which gives the count of 7
    // below.
    for (const Id command : {Id::RemoveDuplicateTimes, Id::RemoveZeroTimes, Id::CompactDatabase, Id::CompressBills,
                             Id::DeleteFamily, Id::ProgramParameters, Id::ConvertNames}) {
        // Clearing the panel first means each check sees only the text this command wrote.
        w.setStatus("");
        w.menus().action(command)->trigger();
        settle();
        EXPECT_EQ(w.panelText(4), "Must open a database first") << command;
    }
    EXPECT_EQ(ui.beeps(), 7);
    w.setStatus("");
    // MakeZipBackup is not guarded: with no database it neither beeps, nor writes the panel, nor
    // shows a message, so every count stays at 7.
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
    // A second meet on the same date: swims are matched by meet date, not meet key, so the swim at
    // dayA2 counts as a repeat of the one at dayA.
    const qint32 dayA2 = addMeet(QDate(2005, 4, 9));
    const qint32 dayB = addMeet(QDate(2005, 5, 1));
    const qint32 gone = addMeet(QDate(2005, 6, 1));
    // Yards and metres at one meet date: the course is not compared.
    const qint32 freeY = addSwim(ann, dayA, 1, 100, 105.32f, 1);
    // Same kid, stroke, distance, time and date as freeY with a different course; freeY has the
    // lower key and stays.
    const qint32 freeM = addSwim(ann, dayA2, 1, 100, 105.32f, 3);
    // A, B, A: the third repeats the first, the second stays.
    const qint32 backA = addSwim(ann, dayA, 2, 50, 32.10f);
    const qint32 backB = addSwim(ann, dayB, 2, 50, 32.10f);
    const qint32 backA2 = addSwim(ann, dayA, 2, 50, 32.10f);
    // The same swim on different dates, and swims of a meet that was deleted.
    const qint32 breastA = addSwim(bob, dayA, 3, 50, 40.0f);
    // The same swim on a later date is no duplicate, so both breaststrokes stay.
    const qint32 breastB = addSwim(bob, dayB, 3, 50, 40.0f);
    const qint32 orphan1 = addSwim(bob, gone, 4, 50, 35.0f);
    // These two match each other exactly, yet both stay: with no Meets row they have no meet date
    // to match on.
    const qint32 orphan2 = addSwim(bob, gone, 4, 50, 35.0f);
    // A meet deleted by an older program, which left its swims behind.
    for (const RelationDef &relation : db->relations()) {
        if (relation.table.compare("Meets", Qt::CaseInsensitive) == 0)
            db->dropRelation(relation.name);
    }
    db->execute("DELETE FROM Meets WHERE Meetkey = ?", {gone});

    Ledra6 &w = startClub();
    // A single Yes covers the one confirmation question, which lists every duplicate.
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    // 2 = freeM and backA2, the later-keyed copies.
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
    // Eight relays are written; the ones marked below stay and the other three repeat an earlier
    // one.
    const qint32 first = relay(meet, "A", 120.5);
    const qint32 teamB = relay(meet, "B", 120.5);
    // Same meet, team and time as first, so it goes along with its four legs.
    relay(meet, "A", 120.5);
    const qint32 slower = relay(meet, "A", 125.0);
    const qint32 elsewhere = relay(other, "A", 120.5);
    // Repeats teamB and goes.
    relay(meet, "B", 120.5);
    const qint32 senior = relay(meet, "C", 120.5, true);
    // Written with Senior false, then set to 1 by hand: it matches senior, stored by the program
    // as -1, so it is the third relay removed.
    db->execute("UPDATE Relays SET Senior = 1 WHERE relayKey = ?", {relay(meet, "C", 120.5)});

    Ledra6 &w = startClub();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::RemoveDuplicateTimes)->trigger();
    settle();
    // All duplicates are listed in one question, each on a line of its own between \r separators.
    EXPECT_EQ(ui.questions().size(), 1);
    // Times seem to be stored with the minutes above the seconds: 120.5 shows as 1:20.50, and
    // 105.32 as 1:05.32 in the next test.
    EXPECT_TRUE(ui.questions().value(0).contains("\rRelay A: 200 Free Relay 1:20.50 on 04-09-2005\r"))
        << ui.questions().value(0).toStdString();
    EXPECT_EQ(ui.messages(), QStringList({"Duplicate times removed: 3"}));
    EXPECT_EQ(keys(*w.database(), "SELECT relayKey FROM Relays ORDER BY relayKey"),
              QList<qint32>({first, teamB, slower, elsewhere, senior}));
    // Every relay that stays keeps its legs, and no legs of a removed relay remain.
    EXPECT_EQ(keys(*w.database(), "SELECT DISTINCT Eventkey FROM RelayKid ORDER BY Eventkey"),
              QList<qint32>({first, teamB, slower, elsewhere, senior}));
    // 20 = five relays left times four legs.
    EXPECT_EQ(w.database()->scalar("SELECT count(*) FROM RelayKid").toInt(), 20);
}

// A club's real 800 results went, and the 800 splits stored inside their
// 1500s stayed in their place, without a question.
TEST_F(MaintenanceTest, DuplicateTimesNeverKeepASplitInPlaceOfASwimAndAskFirst)
{
    const qint32 ann = addSwimmer(smith, "Ann", "Smith");
    const qint32 meet = addMeet(QDate(2005, 4, 9));
    // SplitEventKey 0 marks a swim of its own; a positive value is the eventKey of the swim this
    // row is a split of.
    const auto swim = [&](int distance, float time, qint32 splitOf) {
        return addRow("SwimEvents",
                      {{"kidKey", ann}, {"meetKey", meet}, {"strokeKey", 1}, {"Distance", distance},
                       {"swimtime", time}, {"courseKey", 1}, {"SplitEventKey", splitOf}},
                      "eventKey");
    };
    const qint32 mile = swim(1500, 1820.5f, 0);
    // The 800 split inside the 1500 matches the real 800 on every compared field, yet neither one
    // is a duplicate of the other.
    const qint32 split800 = swim(800, 942.1f, mile);
    const qint32 eight = swim(800, 942.1f, 0);
    // A meet imported twice: the 100 and its 50 split, twice.
    const qint32 hundred = swim(100, 105.32f, 0);
    const qint32 split50 = swim(50, 31.5f, hundred);
    // The repeated 100 goes, taking againSplit with it; the two identical 50 splits are not
    // reported on their own, so the count is 1.
    const qint32 again = swim(100, 105.32f, 0);
    const qint32 againSplit = swim(50, 31.5f, again);
    Ledra6 &w = startClub();

    // With No, all seven rows stay and panel 4 says nothing was removed.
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

    // Clearing the recorded messages and questions shows that a run with nothing to remove asks
    // nothing.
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
    // 0.01 is the smallest non-zero hundredth, and it is not counted as a zero time.
    const qint32 kept = addSwim(ann, meet, 1, 100, 0.01f);
    Ledra6 &w = startClub();
    w.menus().action(Ledra6Menus::Command::RemoveZeroTimes)->trigger();
    settle();
    // 2 = the 50 and the 25 at 0.0.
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
    // of > 0 names the swim this is a split of; a negative of names a relay by its negated key and
    // marks that relay's lead-off split.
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
        // The lead-off split points at the relay with -key, which the orphans query below checks
        // against Relays.
        split(-key, ann, meet, 29.9f);
        return key;
    };
    // The zero swim has a split, so removing it drops two rows while the message counts one.
    const qint32 zero = swimWithSplit(ann, spring, 100, 0.0f);
    swimWithSplit(ann, spring, 200, 140.1f);
    swimWithSplit(ann, spring, 200, 140.1f);
    // Two identical spring relays: one goes with its legs and lead-off split.
    relay(spring);
    relay(spring);
    const qint32 byHand = swimWithSplit(ann, summer, 400, 300.5f);
    swimWithSplit(ann, fall, 500, 400.5f);
    relay(fall);
    swimWithSplit(bob, summer, 100, 110.1f);
    Ledra6 &w = startClub();
    Database &on = *w.database();
    // Adds up three kinds of dangling rows: splits naming a missing swim, lead-off splits naming a
    // missing relay, and legs naming a missing relay. It should stay 0 after every command.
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
    // ui.messages was not cleared, so index 0 still holds the zero-times report; 2 = one repeated
    // 200 and one repeated relay.
    EXPECT_EQ(ui.messages().value(1), "Duplicate times removed: 2");
    EXPECT_EQ(count("SELECT count(*) FROM Relays WHERE Meetkey = ?", {spring}), 1);
    // 3 = the remaining 200, its split and the surviving relay's lead-off split.
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ?", {spring}), 3);
    EXPECT_EQ(orphans(), 0);

    // Removes one swim the way the Times by meet view does; its split must go too.
    SwimmerMeets::deleteSwim(on, byHand); // Times by meet
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ? AND kidKey = ?", {summer, ann}), 0);
    EXPECT_EQ(orphans(), 0);

    // An empty string is expected back when the meet is removed; fall's 500, its split, the relay,
    // its legs and its lead-off split all go with it.
    EXPECT_EQ(MeetDeletion(on).remove(fall), ""); // Edit meet information
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE meetKey = ?", {fall}), 0);
    EXPECT_EQ(orphans(), 0);

    chooseFamily(w, "Jones");
    // Two Yes answers: one for the delete question and one for the question asked after the
    // delete.
    ui.answerYes();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents WHERE kidKey = ?", {bob}), 0);
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM SwimEvents"), 3); // Ann's spring swim, its split and a relay's lead-off split
}

TEST_F(MaintenanceTest, WorkReachesTheDatabaseFileOnceTheWindowIsIdle)
{
    Ledra6 &w = startClub();
    // A third family, Brown, copied from Smith's Active and MemberKey values, is inserted through
    // the window's own connection.
    w.database()->execute("INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                          "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'");
    // The list is refreshed so that Brown can be chosen.
    w.Refresh_ps();
    chooseFamily(w, "Brown");
    QCoreApplication::processEvents();
    int busy = 0;
    // sqlite3_next_stmt walks every prepared statement on the connection; sqlite3_stmt_busy is
    // true for one that has been stepped but not reset, that is, a read still open.
    for (sqlite3_stmt *s = sqlite3_next_stmt(EngineProbe::handle(*w.database()), nullptr); s; s = sqlite3_next_stmt(EngineProbe::handle(*w.database()), s))
        busy += sqlite3_stmt_busy(s) ? 1 : 0;
    EXPECT_EQ(busy, 0) << "no read stays open between commands";
    // The file alone, as a copy made by another program holds it.
    const QString copy = folders.path("copy/Corvalin.mdb");
    QDir().mkpath(folders.path("copy"));
    // Only the main file is copied, with no journal or WAL file beside it, so the count of 3
    // (Smith, Jones and Brown) shows the insert has reached that file.
    ASSERT_EQ(QProcess::execute("cp", {dbPath(), copy}), 0);
    Database copied;
    copied.open(copy);
    EXPECT_EQ(copied.scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
}

TEST_F(MaintenanceTest, NamesTypedInCapitalsTurnToMixedCase)
{
    // Upper case in the first parent's names and a NULL second last name; the NULL is expected to
    // read back as an empty string.
    db->execute("UPDATE Parents SET frname1 = 'JOHN', lname1 = 'MCDONALD', lname2 = NULL WHERE ParentKey = ?", {smith});
    const qint32 kid = addSwimmer(smith, "ANN", "O'BRIEN");
    Ledra6 &w = startClub();
    // No settle follows: the checks read straight after trigger, so the conversion finishes within
    // it.
    w.menus().action(Ledra6Menus::Command::ConvertNames)->trigger();
    Database &on = *w.database();
    EXPECT_EQ(on.scalar("SELECT frname1 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "John");
    EXPECT_EQ(on.scalar("SELECT frname2 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "Mary");
    EXPECT_EQ(on.scalar("SELECT lname1 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "McDonald");
    EXPECT_EQ(on.scalar("SELECT lname2 FROM Parents WHERE ParentKey = ?", {smith}).toString(), "");
    EXPECT_EQ(on.scalar("SELECT Frname || '/' || Nickname || '/' || Lname FROM Kids WHERE KidKey = ?", {kid}).toString(),
              "Ann/Ann/O'Brien");
    // The family list shows the converted name without an extra refresh.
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
    // No leaves every bill as it was, compared row by row.
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::CompressBills)->trigger();
    settle();
    EXPECT_EQ(table(*w.database()), before);

    ui.answerYes();
    // The bills are checked straight after trigger, with no settle.
    w.menus().action(Ledra6Menus::Command::CompressBills)->trigger();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // Per bill type the family's amounts are summed into one "Brought fwd" row dated today, on the
    // kid of that type's first bill: type 1 is -20.00 - 15.50 + 10.00 = -25.50 on Tom, type 3 is
    // -5.00 + 5.00 = 0.00 on Ann, and camp is -30.00 + 12.00 = -18.00 on Tom. Type 7 has no
    // FeeType row, so its bill stays as it is.
    EXPECT_EQ(table(*w.database()),
              QStringList({QString::number(tom) + "|1|Brought fwd|" + today + "|-25.50",
                           QString::number(ann) + "|3|Brought fwd|" + today + "|0.00",
                           QString::number(tom) + "|" + QString::number(camp) + "|Brought fwd|" + today + "|-18.00",
                           QString::number(ann) + "|7|fee|2004-04-05|-1.00"}));
    // One question per run, for the No run and for the Yes run.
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
    // With no family chosen, the command writes to panel 4 and asks nothing.
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "First select a family");

    chooseFamily(w, "Smith");
    // This first No answers the first question, so nothing is deleted.
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::DeleteFamily)->trigger();
    // Yes to the first question, then No to the question after the delete, which undoes it: the
    // counts stay at 2,1,1,1.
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
    // Only Jones is left; Ann, her swim and her bill went with the Smith family.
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
    // The next modal dialog has its title recorded and is then closed, so trigger comes back.
    closeNextModal(titles);
    w.menus().action(Ledra6Menus::Command::ProgramParameters)->trigger();
    settle();
    EXPECT_EQ(titles, QStringList({"Set Program Parameters"}));
}
