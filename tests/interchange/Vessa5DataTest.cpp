/*
 * Tests the import of a meet's results from the record files that sit beside a .vs6 meet file:
 * swimmers, entries, splits and relays, each named after the first four letters of the meet file's
 * root. The SiblingImport fixture writes a three-event meet file, gives a Vessa5Data the test
 * database, and runs import through a ScriptedHost. That host records each list of unmatched
 * swimmers it is offered and can assign one of them through add_swevents. Each test writes record
 * files built by the sibling* helpers and most pick a time choice before run; they then check the
 * rows of SwimEvents, Relays, RelayKid and Meets and the report's problems. Records link by
 * 1-based numbers: a swimmer names its first entry; an entry names its next entry, first split and
 * relay; a split names its next split; 0 ends a chain.
 */
#include "RecordFileBytes.h"
#include "ResultsFixture.h"

#include "foundation/Meets.h"
#include "interchange/Vessa5Data.h"
#include "interchange/Vessa5Records.h"

#include <QDir>
#include <QtEndian>

#include <cmath>
#include <cstring>

// Fixture whose SetUp must run before any record file is written, since it creates the meet folder
// the tests write into.
class SiblingImport : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        // The folder name holds a blank, as does the meet file's root, so record file names are
        // built from a root with a blank in it.
        meetFolder = folders.path("Sprint Meet");
        QDir().mkpath(meetFolder);
        // With the root "Sprint Meet", the record files are "Spri" plus their suffix, e.g.
        // Spriswmr.rc5.
        meetFile = meetFolder + "/Sprint Meet.vs6";
        // Event 1: 200 free, timed finals; event 2: 100 back with finals; event 3: 200 free relay.
        writeFile(meetFile, "[Meet]\r\nName=Sprint\r\nDate=07-01-2024\r\nSeedCourse=LCM\r\nEventCount= 3\r\n"
                            "[Event 1]\r\nSex=F\r\nDistance= 200\r\nStroke=Free\r\nMinage= 11\r\nMaxage= 12\r\n"
                            "Finals=false\r\n"
                            "[Event 2]\r\nSex=F\r\nDistance= 100\r\nStroke=Back\r\nMinage= 11\r\nMaxage= 12\r\n"
                            "Finals=true\r\n"
                            "[Event 3]\r\nSex=F\r\nDistance= 200\r\nStroke=Free Relay\r\nMinage= 0\r\nMaxage= 99\r\n"
                            "Finals=false\r\n");
        // The importer reads and writes through the fixture's database, so each test's addSwimmer
        // rows are the club swimmers it matches against.
        importer.setDB(db);
    }

    // Defaults to short-course metres with splits stored; tests pass another course or false to
    // see how those choices change the stored rows.
    ImportReport run(const QString &course = QStringLiteral("SCM"), bool splits = true)
    {
        // The meet name is passed with blanks around it; the stored meet name is "Sprint" (see the
        // Meets check below), so the name is trimmed.
        return importer.import(meetFile, " Sprint ", "Pool", QDate(2024, 7, 1), course, splits, host);
    }

    QString meetFolder;
    QString meetFile;
    Vessa5Data importer;
    ScriptedHost host;
};

TEST_F(SiblingImport, RecordFileNamesTakeFourLettersOfTheRootAndAnyLetterCase)
{
    // Only the first four characters of "Sprint Meet" are kept, and the suffix is appended in the
    // letter case given.
    EXPECT_EQ(Vessa5Records::recordFile(meetFolder + "/Sprint Meet.vs6", "swmr.rc5"), meetFolder + "/Spriswmr.rc5");
    // ab.vs6 and ABENTR.RC5 exist, so the lookup below can find a record file that differs from
    // the built name only in letter case.
    writeFile(meetFolder + "/ab.vs6", "");
    writeFile(meetFolder + "/ABENTR.RC5", "");
    // The root "ab " is shorter than four letters and ends in a blank: the trailing blank is
    // dropped, and "abentr.rc5" resolves to the existing ABENTR.RC5.
    EXPECT_EQ(Vessa5Records::recordFile(meetFolder + "/ab .vs6", "entr.rc5"), meetFolder + "/ABENTR.RC5");
}

TEST_F(SiblingImport, StoresSwimsSplitsAndRelaysOfTheClubAndListsTheUnmatched)
{
    // Club swimmers whose name, birth date and initials match swimmer records 1 and 5 below.
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 bea = addSwimmer("Ray", "Bea", "RB", QDate(2012, 2, 2));
    // Record 2 (Olga) is the club's but matches no stored swimmer, record 3 is Anna of another
    // club, record 4 ("ABC" "A", team padded with blanks) is the relay team, and record 5 (Bea)
    // has no entries of her own.
    writeFile(meetFolder + "/SPRISWMR.RC5",
              siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1),
                           siblingSwimmer("Olga", "Zed", "F", 100101, "ZO", "ABC", 3),
                           siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "XYZ", 4),
                           siblingSwimmer("ABC", "A", "F", 0, "", "ABC  ", 5),
                           siblingSwimmer("Bea", "Ray", "F", 120202, "RB", "ABC", 0)}));
    // Anna's chain is entry 1 (event 1, finals 201.5) then entry 2 (event 2, prelim 102, finals
    // 101). Entry 3 is Olga's and entry 4 the other club's. The relay's entries 5 and 6 both point
    // at relay record 1, and entry 5's splits start at split record 5.
    writeFile(meetFolder + "/Sprientr.rc5",
              siblingFile({siblingEntry(1, 0, 201.5f, 2, 1), siblingEntry(2, 102.0f, 101.0f, 0),
                           siblingEntry(1, 0, 230.0f, 0), siblingEntry(1, 0, 150.0f, 0),
                           siblingEntry(3, 210.0f, 205.0f, 6, 5, 1), siblingEntry(3, 0, 150.0f, 0, 0, 1)}));
    // Two chains of four splits, ending at split records 4 and 8: records 1 to 4 belong to Anna's
    // 200 free, records 5 to 8 to the relay of entry 5.
    writeFile(meetFolder + "/Sprisplt.rc5",
              siblingFile({siblingSplit(28.9f, 3, 2), siblingSplit(59.8f, 3, 3), siblingSplit(130.2f, 3, 4),
                           siblingSplit(201.5f, 3, 0), siblingSplit(29.5f, 2, 6), siblingSplit(60.0f, 2, 7),
                           siblingSplit(140.0f, 2, 8), siblingSplit(210.0f, 2, 0)}));
    // Five 16-bit fields; the four after the first name the swimmer records of legs 1 to 4. Leg 1
    // is Bea (record 5), leg 2 Anna (record 1), leg 3 Olga (record 2, unmatched, so no leg is
    // stored), and leg 4 has none.
    writeFile(meetFolder + "/Sprirela.rc5",
              SiblingRecord(10).integer(0, 0).integer(2, 5).integer(4, 1).integer(6, 2).integer(8, 0).bytes());
    // Folder listing taken before the import, to prove reading the files creates nothing there.
    const QStringList before = QDir(meetFolder).entryList(QDir::Files);

    // Better time: of prelim and finals, the faster is stored; event 2 stores 101 rather than 102.
    importer.importBetter();
    const ImportReport report = run();
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    const QString meet = QString::number(report.meetKey);
    const QString a = QString::number(anna);
    // Rows with SplitEventKey 0 are the swims themselves; course key 3 is the SCM passed by run,
    // and the other club's Anna and the unmatched Olga store nothing.
    EXPECT_EQ(rows("SELECT kidKey, strokeKey, Distance, swimtime, courseKey, attached, Place, Points, SplitEventKey "
                   "FROM SwimEvents WHERE SplitEventKey = 0 ORDER BY eventKey"),
              QStringList({a + "|1|200|201.5|3|true|4|12.5|0", a + "|2|100|101|3|true|2|12.5|0"}));
    // Anna's 200 free is the first swim stored, so its key is what her split row points back to.
    const QString swim = db.scalar("SELECT min(eventKey) FROM SwimEvents").toString();
    // The lead-off split names its relay by the negative relay key: a relay
    // key can equal the eventKey of a swim (here both are 1).
    const QString relay = db.scalar("SELECT min(relayKey) FROM Relays").toString();
    // Only the 100 split of the 200 (59.8) is stored as a swim of its own. The relay's 50 lead-off
    // (29.5) is stored on leg 1's swimmer, Bea, with a negative relay key.
    EXPECT_EQ(rows("SELECT kidKey, strokeKey, Distance, swimtime, SplitEventKey FROM SwimEvents "
                   "WHERE SplitEventKey <> 0 ORDER BY eventKey"),
              QStringList({a + "|1|100|59.8|" + swim, QString::number(bea) + "|1|50|29.5|-" + relay}));
    // The second relay swim has no prelim time (a timed-finals swim): it
    // stores its finals time, with its legs.
    EXPECT_EQ(rows("SELECT relayName, minage, maxage, senior, Sex, courseKey, strokeKey, Distance, SwimTime FROM Relays"),
              QStringList({"A|0|99|true|F|3|6|200|205", "A|0|99|true|F|3|6|200|150"}));
    // Each of the two relays gets the same two legs; Olga's leg 3 and the empty leg 4 add no row.
    EXPECT_EQ(rows("SELECT KidKey, LegNumber FROM RelayKid ORDER BY relayKidKey"),
              QStringList({QString::number(bea) + "|1", a + "|2", QString::number(bea) + "|1", a + "|2"}));
    ASSERT_EQ(host.offered.size(), 1u);
    // Only Olga is offered: the club's unmatched swimmer, shown with her swimmer record number.
    // The relay team record and the other club's Anna are not offered.
    EXPECT_EQ(host.offered[0], QStringList({" 2 Olga Zed"}));
    // The record files are read in place; nothing is copied or written beside them.
    EXPECT_EQ(QDir(meetFolder).entryList(QDir::Files), before) << "reading creates nothing in the meet folder";
    EXPECT_EQ(rows("SELECT MeetName, meetlocation FROM Meets WHERE MeetKey = " + meet), QStringList({"Sprint|Pool"}));
}

TEST_F(SiblingImport, TimeChoicesAndAssigningAnUnmatchedSwimmer)
{
    // Mia's sex M differs from the file swimmer's F, and Nell's sex is empty; the callback below
    // shows the first refused and the second accepted.
    const qint32 mia = addSwimmer("Moe", "Mia", "", QDate(2000, 1, 1), {}, "M");
    const qint32 nell = addSwimmer("Moe", "Nell", "", QDate(2000, 1, 1), {}, "");
    // Version-4 files (.rc4) are read when no .rc5 exists. Tia matches no club swimmer, so her one
    // entry waits for the host's assignment.
    writeFile(meetFolder + "/Spriswmr.rc4",
              siblingFile({siblingSwimmer("Tia", "Moe", "F", 120101, "MT", "ABC", 1)}));
    // Equal prelim and finals times in event 2 (the one with finals), so the choices differ only
    // in how many rows are stored.
    writeFile(meetFolder + "/Sprientr.rc4", siblingFile({siblingEntry(2, 101.5f, 101.5f, 0)}));
    struct Case
    {
        const char *label;
        // Member-function pointer to the time-choice setter, called on the importer before each
        // run.
        void (Vessa5Data::*choice)();
        QStringList stored;
    };
    // The cases run in order on one importer: "prelims after both" shows that a later choice
    // replaces importBothTimes. With both times, the second row has no place or points.
    const Case cases[] = {
        {"better of equal times is the finals", &Vessa5Data::importBetter, {"101.5|2|12.5"}},
        {"both", &Vessa5Data::importBothTimes, {"101.5|2|12.5", "101.5|null|null"}},
        {"prelims after both", &Vessa5Data::importPrelims, {"101.5|2|12.5"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Rows and the meet are cleared so each case imports as new rather than into the meet the
        // previous case added.
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        (importer.*c.choice)();
        QString refusal;
        // Called while Tia is unmatched: assigning her record 1 to Mia is refused with a reason
        // written to refusal, and assigning it to Nell succeeds. A null reason pointer is
        // accepted.
        host.onSiblingUnmatched = [&](Vessa5Data &sibling) {
            EXPECT_FALSE(sibling.add_swevents(mia, 1, &refusal));
            EXPECT_TRUE(sibling.add_swevents(nell, 1, nullptr));
        };
        // Yards with splits off: only the swims themselves can be stored.
        ASSERT_TRUE(run("YDS", false).stored);
        EXPECT_EQ(refusal, "Swimmers are not of same sex");
        EXPECT_EQ(rows("SELECT swimtime, Place, Points FROM SwimEvents ORDER BY eventKey"), c.stored);
        // Every stored row belongs to Nell, the swimmer the host assigned.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents WHERE kidKey <> " + QString::number(nell)).toInt(), 0);
    }
    // Checked after all cases: importing from version-4 files leaves no version-5 file behind.
    EXPECT_FALSE(QFileInfo::exists(meetFolder + "/Spriswmr.rc5")) << "version-4 files are read, not copied";
}

// A meet row billing added (the meet file says LCM) takes the course the
// imported swims are stored with.
TEST_F(SiblingImport, AMeetOnlyBilledTakesTheCourseOfItsSwims)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1)}));
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0)}));
    Meets meets;
    meets.setDB(db);
    bool isNew = false;
    // Adds the meet row with course LCM before the import; the import finds this row rather than
    // asking the host about a duplicate.
    meets.findKey("Sprint", QDate(2024, 7, 1), "Pool", "LCM", isNew);
    importer.importBetter();
    // Imports in yards, which is course key 1 below; the meet row's seed and result courses take
    // that key instead of keeping LCM.
    const ImportReport report = run("YDS");
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(host.duplicateQuestions, 0);
    EXPECT_EQ(rows("SELECT DISTINCT courseKey FROM SwimEvents"), QStringList({"1"}));
    EXPECT_EQ(rows("SELECT SeedCourse, ResultCourse FROM Meets"), QStringList({"1|1"}));
}

// Points are stored in hundredths; a value below 0 points is no result's.
TEST_F(SiblingImport, PointsBelowZeroAreLeftEmptyAndNamed)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1)}));
    // Writes -500 into the entry's 16-bit points field at byte 41: in hundredths that is -5
    // points, which is stored as empty and named in the report.
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 201.5f, 0, 0).integer(41, -500)}));
    importer.importPrelims();
    const ImportReport report = run();
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    // Importing prelims, the swim keeps its time and place; only the points are left null.
    EXPECT_EQ(rows("SELECT swimtime, Place, Points FROM SwimEvents"), QStringList({"201.5|4|null"}));
    EXPECT_TRUE(report.problems.join("\n").contains("Sprientr.rc5, record 1: points -5"))
        << report.problems.join("\n").toStdString();
}

TEST_F(SiblingImport, DamagedRecordFilesStoreNothing)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1)}));
    // Entry 1 names entry 7 as its next, but the file holds only one entry record.
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 7)}));
    const ImportReport report = run();
    EXPECT_FALSE(report.stored);
    ASSERT_EQ(report.problems.size(), 1);
    // A broken chain refuses the whole import: one problem, a general line and the record named,
    // separated by a CR.
    EXPECT_EQ(report.problems[0], "The results could not be read.\rSprientr.rc5, record 7: the file has no such record");
    EXPECT_EQ(count("Meets"), 0);
    EXPECT_EQ(count("SwimEvents"), 0);
}

// The club's own meet picked by mistake stored no swim but added the meet,
// and the real results were later refused as imported already.
TEST_F(SiblingImport, AFileOfNothingOfTheClubAddsNoMeetAndSaysWhy)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    // Anna is another club's swimmer; Olga is the club's but matches nobody, and her entry 2 has
    // neither a prelim nor a finals time.
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "XYZ", 1),
                                                         siblingSwimmer("Olga", "Zed", "F", 100101, "ZO", "ABC", 2)}));
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0), siblingEntry(1, 0, 0, 0)}));
    const ImportReport report = run();
    EXPECT_FALSE(report.stored);
    // No swim or relay of the club ABC is left to store, so the meet row is not added and a later
    // import of the right meet is not refused as a duplicate.
    EXPECT_EQ(report.problems, QStringList({QDir::toNativeSeparators(meetFile) +
                                            " holds no swim or relay of the club ABC that could be stored: nothing was "
                                            "imported, and the meet was not added."}));
    EXPECT_EQ(count("Meets"), 0);
    EXPECT_EQ(count("SwimEvents"), 0);
    // The host is offered Olga before the import decides nothing is stored.
    EXPECT_EQ(host.offered.size(), 1u) << "the unmatched swimmer was offered first";
}

// Every split, the butterfly leg of a medley too, is held to NT. A time no
// swim can be is skipped and named by its record, never stored.
TEST_F(SiblingImport, SplitAndSwimTimesAreHeldToWhatASwimCanBe)
{
    // Replaces the fixture's meet file: event 1 is a 200 fly (stroke key 4) and event 2 a 200 IM
    // (stroke key 5).
    writeFile(meetFile, "[Meet]\r\nName=Sprint\r\nDate=07-01-2024\r\nSeedCourse=LCM\r\nEventCount= 2\r\n"
                        "[Event 1]\r\nSex=F\r\nDistance= 200\r\nStroke=Fly\r\nMinage= 11\r\nMaxage= 12\r\n"
                        "Finals=false\r\n"
                        "[Event 2]\r\nSex=F\r\nDistance= 200\r\nStroke=IM\r\nMinage= 11\r\nMaxage= 12\r\n"
                        "Finals=false\r\n");
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1)}));
    // Entries 1 and 2 carry valid prelim times, with split chains starting at records 1 and 5.
    // Entries 3 to 6 carry a negative time, NaN, infinity and 1e30, each skipped.
    writeFile(meetFolder + "/Sprientr.rc5",
              siblingFile({siblingEntry(1, 201.5f, 0, 2, 1), siblingEntry(2, 230.0f, 0, 3, 5),
                           siblingEntry(1, -5.0f, 0, 4), siblingEntry(1, std::nanf(""), 0, 5),
                           siblingEntry(1, HUGE_VALF, 0, 6), siblingEntry(1, 1e30f, 0, 0)}));
    // Split 2 of the fly (10500) and split 1 of the IM, its butterfly leg (15000), are beyond what
    // a swim can be and are skipped.
    writeFile(meetFolder + "/Sprisplt.rc5",
              siblingFile({siblingSplit(30.0f, 2, 2), siblingSplit(10500.0f, 2, 3), siblingSplit(130.0f, 2, 4),
                           siblingSplit(201.5f, 2, 0), siblingSplit(15000.0f, 2, 6), siblingSplit(60.0f, 2, 7),
                           siblingSplit(170.0f, 2, 8), siblingSplit(230.0f, 2, 0)}));
    importer.importPrelims();
    const ImportReport report = run();
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    const QString a = QString::number(anna);
    // Only the two swims themselves are stored; no split row is.
    EXPECT_EQ(rows("SELECT kidKey, strokeKey, Distance, swimtime FROM SwimEvents ORDER BY eventKey"),
              QStringList({a + "|4|200|201.5", a + "|5|200|230"}));
    // The count covers both lists: 2 splits and 4 times.
    EXPECT_EQ(report.timesSkipped, 6);
    // Skipped values are grouped by kind, each naming its entry record and printed as the value
    // reads: -5, "not a number", inf and 1e+30.
    EXPECT_EQ(report.problems, QStringList({"2 splits could not be read and were skipped: "
                                            "Sprientr.rc5, record 1: prelim split 2 10500; "
                                            "Sprientr.rc5, record 2: prelim split 1 15000.",
                                            "4 times could not be read and were skipped: "
                                            "Sprientr.rc5, record 3: prelim time -5; "
                                            "Sprientr.rc5, record 4: prelim time not a number; "
                                            "Sprientr.rc5, record 5: prelim time inf; "
                                            "Sprientr.rc5, record 6: prelim time 1e+30."}));
}

// A relay's times and its lead-off split are held to what a swim can be, and
// what is skipped is named as an individual entry's time is.
TEST_F(SiblingImport, RelayTimesAndLeadOffSplitsAreHeldToWhatASwimCanBe)
{
    const qint32 bea = addSwimmer("Ray", "Bea", "RB", QDate(2012, 2, 2));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("ABC", "A", "F", 0, "", "ABC", 1),
                                                         siblingSwimmer("Bea", "Ray", "F", 120202, "RB", "ABC", 0)}));
    // One relay record whose leg 1 is Bea (swimmer record 2); the team record is record 1.
    writeFile(meetFolder + "/Sprirela.rc5",
              SiblingRecord(10).integer(0, 0).integer(2, 2).integer(4, 0).integer(6, 0).integer(8, 0).bytes());
    struct Case
    {
        const char *label;
        // The relay's prelim and finals times and the first split of its chain, which becomes leg
        // 1's lead-off swim.
        float prelim, finals, leadOff;
        const char *named;
        QStringList relays;   // SwimTime
        QStringList leadOffs; // swimtime
    };
    // With the better-time choice the lead-off's faults leave the relay's 205 stored. A faulty
    // prelim leaves finals, a faulty finals leaves prelim, and a relay with both times gone stores
    // nothing. The comment's "seconds of 60 or more" reads 75.5 as a seconds part of 75.
    const Case cases[] = {
        {"negative lead-off split", 210, 205, -5, "record 1: lead-off split 1 -5", {"205"}, {}},
        {"lead-off split 1e30", 210, 205, 1e30f, "record 1: lead-off split 1 1e+30", {"205"}, {}},
        {"lead-off split DQ", 210, 205, 20000, "record 1: lead-off split 1 20000", {"205"}, {}},
        // Seconds of 60 or more, and a time below half a hundredth, are no swim.
        {"lead-off split 75.5", 210, 205, 75.5f, "record 1: lead-off split 1 75.5", {"205"}, {}},
        {"lead-off split 0.001", 210, 205, 0.001f, "record 1: lead-off split 1 0.001", {"205"}, {}},
        {"relay prelim 75.5", 75.5f, 150, 29.5f, "record 1: relay prelim time 75.5", {"150"}, {"29.5"}},
        {"relay finals 0.001", 210, 0.001f, 29.5f, "record 1: relay finals time 0.001", {"210"}, {"29.5"}},
        {"relay time 1e30", 1e30f, 0, 29.5f, "record 1: relay prelim time 1e+30", {}, {}},
        {"prelim skipped, finals kept", 99999999.0f, 150, 29.5f, "record 1: relay prelim time 1e+08", {"150"}, {"29.5"}},
    };
    importer.importBetter();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Relays");
        // Entry 1 is a relay of event 3, with its split chain and relay record both starting at
        // record 1.
        writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(3, c.prelim, c.finals, 0, 1, 1)}));
        // A four-split chain: the first split is the one under test; the others are valid.
        writeFile(meetFolder + "/Sprisplt.rc5",
                  siblingFile({siblingSplit(c.leadOff, 2, 2), siblingSplit(60.0f, 2, 3), siblingSplit(140.0f, 2, 4),
                               siblingSplit(205.0f, 2, 0)}));
        const ImportReport report = run();
        // The expected line is singular ("1 split", "1 time") and picks its kind from whether the
        // case names a split.
        const QString kind = QString::fromUtf8(c.named).contains("split") ? "split" : "time";
        const QString named = "1 " + kind + " could not be read and was skipped: Sprientr.rc5, " + c.named + ".";
        // When nothing of the club is stored, the skipped time is reported as the last part, after
        // a CR, of the one "holds no swim or relay" problem.
        if (c.relays.isEmpty()) { // nothing of the club is left: the run stores nothing and says why
            EXPECT_FALSE(report.stored);
            ASSERT_EQ(report.problems.size(), 1);
            // Matched at the end of the message, after the CR that follows the general line.
            EXPECT_TRUE(report.problems[0].endsWith("\r" + named)) << report.problems[0].toStdString();
            EXPECT_EQ(count("Meets"), 0);
            continue;
        }
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        // Exactly one value skipped in each stored case.
        EXPECT_EQ(report.timesSkipped, 1);
        EXPECT_EQ(report.problems, QStringList({named}));
        EXPECT_EQ(rows("SELECT SwimTime FROM Relays"), c.relays);
        EXPECT_EQ(rows("SELECT swimtime FROM SwimEvents WHERE kidKey = " + QString::number(bea)), c.leadOffs);
    }
}

// A swim or relay takes its distance from the meet file's event: an event no
// swim or relay of its stroke can be stores nothing and is named.
TEST_F(SiblingImport, EventDistancesNoSwimOrRelayCanBeAreSkippedAndNamed)
{
    struct Case
    {
        const char *label;
        const char *distance, *stroke;
        bool relay;
        const char *named; // empty: stored
    };
    // Individual distances of 0, 75, 30000, and 50 for IM are refused, as is 150 for a free relay.
    // 200 free and 400 medley relay are stored. Only the second case spells out the whole message.
    const Case cases[] = {
        {"200 free", "200", "Free", false, ""},
        {"0 free", "0", "Free", false, "1 distance could not be read and was skipped: Sprientr.rc5, record 1: event 1, "
                                       "distance 0 of Free."},
        {"75 free", "75", "Free", false, "record 1: event 1, distance 75 of Free"},
        {"50 IM", "50", "IM", false, "record 1: event 1, distance 50 of IM"},
        {"30000 back", "30000", "Back", false, "record 1: event 1, distance 30000 of Back"},
        {"400 medley relay", "400", "Medley Relay", true, ""},
        {"150 free relay", "150", "Free Relay", true, "record 1: event 1, distance 150 of Free Relay"},
    };
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    importer.importBetter();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Relays");
        // The meet file is rewritten per case with one event of the case's distance and stroke,
        // open to ages 0 to 99.
        writeFile(meetFile, QStringLiteral("[Meet]\r\nName=Sprint\r\nDate=07-01-2024\r\nSeedCourse=LCM\r\nEventCount= 1\r\n"
                                           "[Event 1]\r\nSex=F\r\nDistance= %1\r\nStroke=%2\r\nMinage= 0\r\n"
                                           "Maxage= 99\r\nFinals=false\r\n")
                                .arg(c.distance, c.stroke)
                                .toLatin1());
        // A relay case uses a team record (last name "A") whose entry becomes a relay; otherwise
        // Anna's entry becomes a swim.
        writeFile(meetFolder + "/Spriswmr.rc5",
                  siblingFile({c.relay ? siblingSwimmer("ABC", "A", "F", 0, "", "ABC", 1)
                                       : siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1)}));
        writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0)}));
        // Empty split and relay files, so only the event's distance decides what is stored.
        writeFile(meetFolder + "/Sprisplt.rc5", QByteArray());
        writeFile(meetFolder + "/Sprirela.rc5", QByteArray());
        const ImportReport report = run();
        const QString problems = report.problems.join("\n");
        // An empty named string marks a case that must store one row, a swim or a relay.
        if (!*c.named) {
            ASSERT_TRUE(report.stored) << problems.toStdString();
            EXPECT_EQ(count("SwimEvents") + count("Relays"), 1);
            continue;
        }
        EXPECT_FALSE(report.stored);
        EXPECT_TRUE(problems.contains(QString::fromUtf8(c.named))) << problems.toStdString();
        // A refused distance leaves nothing of the club, so even the meet row is not added.
        EXPECT_EQ(count("SwimEvents") + count("Relays") + count("Meets"), 0);
    }
}

namespace {

// How real software fills a text field of `width` bytes after its text.
enum class TextPad { Blanks, Nul, BlanksThenNul, NulThenLeftOver };

// Returns text filled out to width bytes by pad; text must be no longer than width.
QByteArray padded(const QByteArray &text, int width, TextPad pad)
{
    // Bytes left after the text; 0 when the text fills the field.
    const qsizetype rest = width - text.size();
    switch (pad) {
    case TextPad::Blanks:
        return text + QByteArray(rest, ' ');
    case TextPad::Nul:
        return text + QByteArray(rest, '\0');
    case TextPad::BlanksThenNul:
        // One blank and then NULs; when rest is 0 the text is returned as is, since a blank would
        // overrun the field.
        return rest == 0 ? text : text + ' ' + QByteArray(rest - 1, '\0');
    case TextPad::NulThenLeftOver:
        // A C string copied over a longer former value: its bytes stay after the NUL.
        break;
    }
    // Stands for the value the field held before; 30 bytes, as wide as the widest field here.
    const QByteArray former = "Christopher Wolfeschlegelstein";
    // Keeps the former value's bytes at their own offsets: "Lee" in 30 bytes is "Lee", a NUL, then
    // the former value's bytes 4 to 29, 26 of them, giving 30. When rest is 0 there is no room for
    // the NUL.
    return rest == 0 ? text : text + '\0' + former.mid(text.size() + 1, rest - 1);
}

// Swimmer record whose text fields all use one padding; birth and firstEntry are written by
// siblingSwimmer as usual.
SiblingRecord paddedSwimmer(TextPad pad, const QByteArray &first, const QByteArray &last, const QByteArray &initials,
                            const QByteArray &team, float birth, qint16 firstEntry)
{
    // Builds the record with empty text and then overwrites each field's byte range: first name at
    // 0 (20 bytes), last name at 20 (30), sex at 54 (2), initials at 60 (4), team at 64 (6) and
    // LSC at 70 (4).
    return siblingSwimmer({}, {}, {}, birth, {}, {}, firstEntry)
        .raw(0, padded(first, 20, pad))
        .raw(20, padded(last, 30, pad))
        .raw(54, padded("F", 2, pad))
        .raw(60, padded(initials, 4, pad))
        .raw(64, padded(team, 6, pad))
        .raw(70, padded("CT", 4, pad));
}

} // namespace

// Every text field of a swimmer record (names, initials, sex, team and LSC
// codes) reads as its text whether it is padded with blanks, with NUL bytes,
// or ended by a NUL with a former value's bytes after it: the same swims,
// relay, legs and unmatched names are stored and offered.
TEST_F(SiblingImport, TextFieldsReadAsTheirTextHoweverPadded)
{
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 bea = addSwimmer("Ray", "Bea", "RB", QDate(2012, 2, 2));
    const qint32 olive = addSwimmer("Zed", "Olive", "", QDate(2010, 1, 1));
    // Entries: Anna's 200 free finals, the unmatched Olga's 100 back prelim, a relay, and the
    // other club's Anna.
    writeFile(meetFolder + "/Sprientr.rc5",
              siblingFile({siblingEntry(1, 0, 201.5f, 0), siblingEntry(2, 102.0f, 0, 0), siblingEntry(3, 210.0f, 0, 0, 0, 1),
                           siblingEntry(1, 0, 150.0f, 0)}));
    // Leg 1 is Bea (record 4) and leg 2 Anna (record 1).
    writeFile(meetFolder + "/Sprirela.rc5",
              SiblingRecord(10).integer(0, 0).integer(2, 4).integer(4, 1).integer(6, 0).integer(8, 0).bytes());
    const std::pair<const char *, TextPad> shapes[] = {{"blanks", TextPad::Blanks},
                                                       {"NUL", TextPad::Nul},
                                                       {"blanks then NUL", TextPad::BlanksThenNul},
                                                       {"NUL, then a former value's bytes", TextPad::NulThenLeftOver}};
    importer.importBetter();
    for (const auto &[label, pad] : shapes) {
        SCOPED_TRACE(label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Relays");
        db.execute("DELETE FROM RelayKid");
        host.offered.clear();
        // Only the swimmer file changes between paddings, so any difference in the outcome comes
        // from how the text fields are read.
        writeFile(meetFolder + "/Spriswmr.rc5",
                  siblingFile({paddedSwimmer(pad, "Anna", "Lee", "LAM", "ABC", 120504, 1),
                               paddedSwimmer(pad, "Olga", "Zed", "ZO", "ABC", 100101, 2),
                               paddedSwimmer(pad, "ABC", "A", "", "ABC", 0, 3),
                               paddedSwimmer(pad, "Bea", "Ray", "RB", "ABC", 120202, 0),
                               paddedSwimmer(pad, "Anna", "Lee", "LAM", "XYZ", 120504, 4)}));
        bool assigned = false;
        // Assigns Olga's record 2 to Olive; this succeeds only when the record's sex field reads
        // as F.
        host.onSiblingUnmatched = [&](Vessa5Data &sibling) { assigned = sibling.add_swevents(olive, 2, nullptr); };
        const ImportReport report = run();
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        EXPECT_TRUE(assigned) << "the record's sex reads F";
        EXPECT_EQ(rows("SELECT kidKey, Distance, swimtime FROM SwimEvents ORDER BY eventKey"),
                  QStringList({QString::number(anna) + "|200|201.5", QString::number(olive) + "|100|102"}));
        EXPECT_EQ(rows("SELECT relayName, SwimTime FROM Relays"), QStringList({"A|210"}));
        EXPECT_EQ(rows("SELECT KidKey, LegNumber FROM RelayKid ORDER BY LegNumber"),
                  QStringList({QString::number(bea) + "|1", QString::number(anna) + "|2"}));
        // Olga alone is offered in every padding: the team record and the other club's Anna are
        // never offered.
        EXPECT_EQ(host.offered, std::vector<QStringList>({{" 2 Olga Zed"}}));
    }
}

// A swimmer is the club's when the team code, blanks around it taken off and
// ended at its first NUL, is the club's initials in any letter case.
TEST_F(SiblingImport, TheTeamCodeEndsAtItsFirstNulInAnyCase)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0)}));
    // Each 6-byte team field with whether it is the club's. Bytes after the first NUL are ignored,
    // blanks are trimmed and letter case is ignored. "ABCD" is another code, and a leading NUL
    // leaves the code empty.
    const std::pair<QByteArray, bool> codes[] = {
        {QByteArray("ABC   ", 6), true},  {QByteArray("ABC\0\0\0", 6), true}, {QByteArray("ABC\0st", 6), true},
        {QByteArray(" ABC \0", 6), true}, {QByteArray("abc\0\0\0", 6), true}, {QByteArray("ABCD\0\0", 6), false},
        {QByteArray("\0ABC\0\0", 6), false},
    };
    importer.importBetter();
    for (const auto &[code, own] : codes) {
        // NUL bytes shown as dots so the trace reads as text.
        SCOPED_TRACE(QString::fromLatin1(code).replace(QChar(0), u'.').toStdString());
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        writeFile(meetFolder + "/Spriswmr.rc5",
                  siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", {}, 1).raw(64, code)}));
        const ImportReport report = run();
        // When the code is not the club's, nothing is stored and the import reports no stored
        // result.
        EXPECT_EQ(report.stored, own) << report.problems.join("\n").toStdString();
        EXPECT_EQ(count("SwimEvents"), own ? 1 : 0);
    }
}

// A record that fits two club swimmers of one name and birthday stores
// nothing on either, as a swimmer or as a relay leg: it waits in the
// unmatched list, and the outcome names both, once.
TEST_F(SiblingImport, ARecordThatFitsTwoClubSwimmersAlikeStoresNothingOnEither)
{
    // Two club swimmers alike in name, initials and birth date, so the record cannot choose
    // between them.
    const qint32 first = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 second = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Anna", "Lee", "F", 120504, "LAM", "ABC", 1),
                                                         siblingSwimmer("ABC", "A", "F", 0, "", "ABC", 2)}));
    // Anna's swim and a relay entry (record 2, the team record) whose relay names Anna (record 1)
    // as leg 1.
    writeFile(meetFolder + "/Sprientr.rc5",
              siblingFile({siblingEntry(1, 0, 201.5f, 0), siblingEntry(3, 0, 150.0f, 0, 0, 1)}));
    writeFile(meetFolder + "/Sprirela.rc5",
              SiblingRecord(10).integer(0, 0).integer(2, 1).integer(4, 0).integer(6, 0).integer(8, 0).bytes());
    importer.importFinals();
    const ImportReport report = run();
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SwimEvents").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM RelayKid").toInt(), 0);
    // The relay itself is stored, without the leg that cannot be assigned.
    EXPECT_EQ(report.relays, 1);
    const QString named = QStringLiteral("Spriswmr.rc5, record 1: Anna Lee fits 2 of the club's swimmers alike (swimmer "
                                         "numbers %1, %2): its swims and relay legs were not stored on either.")
                              .arg(first)
                              .arg(second);
    // Filtered to the "alike" line: it names both swimmer numbers and appears once, though Anna
    // has a swim and a relay leg.
    EXPECT_EQ(report.problems.filter("alike"), QStringList({named}));
    ASSERT_EQ(host.offered.size(), 1u);
    // The record waits in the unmatched list so the user can choose the swimmer.
    EXPECT_EQ(host.offered[0], QStringList({" 1 Anna Lee"}));
}

// A record without a birth number (0) is looked up by name, as an SDIF
// record without a birth date: not among the swimmers born on 1-1-1980,
// the date the reader makes of 0, which left "Mary" unmatched.
TEST_F(SiblingImport, ARecordWithoutABirthNumberIsFoundByName)
{
    // The stored first name "Mary Ann" and the nickname below both differ from the file's "Mary",
    // and the file gives no birth number; the match must still find her.
    const qint32 mary = addSwimmer("Lee", "Mary Ann", "", QDate(2012, 5, 4));
    db.execute("UPDATE Kids SET Nickname = 'Mimi' WHERE KidKey = ?", {mary});
    // Birth number 0 and no initials: only the name is left to match on.
    writeFile(meetFolder + "/Spriswmr.rc5", siblingFile({siblingSwimmer("Mary", "Lee", "F", 0, "", "ABC", 1)}));
    writeFile(meetFolder + "/Sprientr.rc5", siblingFile({siblingEntry(1, 0, 201.5f, 0)}));
    importer.importFinals();
    const ImportReport report = run();
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    // The swim is stored on Mary, not left unmatched.
    EXPECT_EQ(rows("SELECT kidKey, swimtime FROM SwimEvents"), QStringList({QString::number(mary) + "|201.5"}));
}
