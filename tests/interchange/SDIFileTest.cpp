/*
 * Tests the SDIF import of swim results end to end: which of the club's swims are stored and on
 * whom, the time and course each takes, the meet row added, and when a file is refused or a run
 * stops without storing anything. Each test writes a file, and run() hands it to SDIFile::import
 * with a fixed meet name, place and date and a ScriptedHost. The host records statuses, offered
 * unmatched lists and duplicate questions, and can answer them, assign swimmers or stop the run.
 * Rows are read back as "|"-joined strings and compared whole.
 */
#include "ResultsFixture.h"

#include "interchange/SDIFile.h"
#include "interchange/SdifReader.h"

#include "foundation/Meets.h"

namespace {

// Every stored swim in key order; the last column, SplitEventKey, is 0 for a swim that is not a
// split.
const QString SwimColumns =
    QStringLiteral("SELECT kidKey, meetKey, strokeKey, Distance, swimtime, courseKey, attached, Place, Points, "
                   "SplitEventKey FROM SwimEvents ORDER BY eventKey");

} // namespace

class SdifImport : public ResultsFixture
{
protected:
    // The database is set again on every import, so tests may delete rows between runs. The course
    // defaults to YDS, though swims keep the file's own course, as a later test shows.
    ImportReport run(const QString &path, const QString &course = QStringLiteral("YDS"), bool splits = false,
                     bool seed = false)
    {
        importer.setDB(db);
        return importer.import(path, QStringLiteral("Spring Invite"), QStringLiteral("Hartford, CT"),
                               QDate(2024, 3, 16), course, splits, seed, host);
    }

    SDIFile importer;
    ScriptedHost host;
};

TEST_F(SdifImport, StoresTheClubsSwimsRowByRowAndListsTheUnmatched)
{
    // Matched by the D0's name, initials and birth date "050412", which the expected rows put on
    // her.
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    // No initials and sex M; the file's Sean gives no initials either.
    const qint32 sean = addSwimmer("O'Brien", "Sean", "", QDate(2011, 1, 2), {}, "M");
    SwimLine annaFree{.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .distance = 100, .stroke = 1,
                      .prelim = "1:05.32", .prelimCourse = "Y", .finals = "1:04.10", .finalsCourse = "Y", .place = 3,
                      .points = 14};
    // A copy turned into a 50 back with only a prelim, on L, and no place or points.
    SwimLine annaBack = annaFree;
    annaBack.distance = 50;
    annaBack.stroke = 2;
    annaBack.prelim = "35.50";
    annaBack.prelimCourse = "L";
    annaBack.finals = "";
    annaBack.finalsCourse = "";
    annaBack.place = 0;
    annaBack.points = 0;
    // Not a club swimmer: the only name offered as unmatched.
    SwimLine stranger{.name = "Zed, Olga", .initials = "ZO", .birth = "010110", .finals = "59.99", .finalsCourse = "S"};
    // Distance is not set, yet the row shows 100. Attached 'U' is stored as attached false.
    SwimLine seanFly{.name = "O'Brien, Sean", .birth = "010211", .sex = "M", .stroke = 4, .finals = "1:10.00",
                     .finalsCourse = "Y", .attached = u'U'};
    // Another club's swimmer of the same name is never used.
    SwimLine otherLee = annaFree;
    // No expected row holds 50, so this XYZ swim by a same-named swimmer is never stored.
    otherLee.finals = "50.00";
    // Lines are A0, B1, XYZ's swim, then ABC's two Anna swims with a D3 between them, the stranger
    // and Sean, and Z0.
    const QString path = writeLines("results.sd3", {a0(), b1("Spring Invite", "Hartford", "CT", "03162024"), c1("XYZ"),
                                                    d0(otherLee), c1("ABC"), d0(annaFree), d3("ID1"), d0(annaBack),
                                                    d0(stranger), d0(seanFly), z0()});
    const ImportReport report = run(path);
    ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
    // Three swims: Olga is unmatched and the XYZ swim is another club's.
    EXPECT_EQ(report.swims, 3);
    const QString meet = QString::number(report.meetKey);
    // annaFree stores its finals 1:04.10 as 104.1 with place 3 and points 14. annaBack, with no
    // finals, stores its prelim 35.50 on L (key 2).
    EXPECT_EQ(rows(SwimColumns),
              QStringList({QString::number(anna) + "|" + meet + "|1|100|104.1|1|true|3|14|0",
                           QString::number(anna) + "|" + meet + "|2|50|35.5|2|true|0|0|0",
                           QString::number(sean) + "|" + meet + "|4|100|110|1|false|0|0|0"}));
    EXPECT_EQ(rows("SELECT MeetName, meetlocation, MeetDate FROM Meets"),
              QStringList({"Spring Invite|Hartford, CT|2024-03-16"}));
    // One unmatched list is offered for the run, holding only the stranger, tagged with the club
    // code.
    ASSERT_EQ(host.offered.size(), 1u);
    EXPECT_EQ(host.offered[0], QStringList({"Zed, Olga - ABC"}));
    // One status for each ABC D0, the stranger included; the XYZ swim and the D3 give none.
    EXPECT_EQ(host.statuses, QStringList({"Lee, Anna M", "Lee, Anna M", "Zed, Olga", "O'Brien, Sean"}));
}

TEST_F(SdifImport, TheTimeChoiceAndTheCourseOfTheColumnTheTimeCameFrom)
{
    const qint32 kid = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    Q_UNUSED(kid);
    struct Case
    {
        const char *label;
        // The time choice, called on the importer before each run.
        void (SDIFile::*choice)();
        bool seed;
        const char *seedTime, *seedCourse, *prelim, *prelimCourse, *finals, *finalsCourse;
        QStringList stored; // time|course
    };
    // The cases show that prelims falls back to finals when the prelim is blank, and that better
    // takes the lower time, the finals on a tie. A row keeps the course of the column its time
    // came from. Digit 3 is stored as key 2, like L, and 1 as key 3, like S, and lower-case
    // letters count. Course X stores nothing. With seed on, only the seed time is used, so NT
    // stores nothing even though results are present.
    const Case cases[] = {
        {"prelims falls back to finals", &SDIFile::importPrelims, false, "", "", "", "", "1:01.00", "Y", {"101|1"}},
        {"prelims", &SDIFile::importPrelims, false, "", "", "1:02.00", "L", "1:01.00", "Y", {"102|2"}},
        {"better of equal times is the finals", &SDIFile::importBetter, false, "", "", "59.00", "S", "59.00", "Y",
         {"59|1"}},
        {"better", &SDIFile::importBetter, false, "", "", "58.00", "S", "59.00", "Y", {"58|3"}},
        {"finals without a finals time", &SDIFile::importFinals, false, "", "", "58.00", "Y", "", "", {}},
        {"course X is no valid round", &SDIFile::importFinals, false, "", "", "", "", "58.00", "X", {}},
        {"digit course codes", &SDIFile::importBetter, false, "", "", "58.00", "3", "", "", {"58|2"}},
        {"a course letter in lower case", &SDIFile::importFinals, false, "", "", "", "", "58.00", "y", {"58|1"}},
        {"lower case in both rounds", &SDIFile::importBetter, false, "", "", "59.00", "l", "58.00", "s", {"58|3"}},
        {"finals taken keeps the finals course", &SDIFile::importBetter, false, "", "", "59.00", "Y", "58.00", "1",
         {"58|3"}},
        {"both, prelims first", &SDIFile::importBothTimes, false, "", "", "59.00", "Y", "58.00", "L",
         {"59|1", "58|2"}},
        {"both stores DQ-free rounds only", &SDIFile::importBothTimes, false, "", "", "DQ", "Y", "58.00", "L",
         {"58|2"}},
        {"seed NT stores nothing", &SDIFile::importBetter, true, "NT", "", "59.00", "Y", "58.00", "Y", {}},
        {"seed time without results", &SDIFile::importBetter, true, "1:10.00", "L", "", "", "", "", {"110|2"}},
        {"seed time without its course takes the file's", &SDIFile::importBetter, true, "1:10.00", "", "", "", "", "",
         {"110|1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied so each case's rows and stored flag stand alone.
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        // The case's times and courses fill the D0's seed, prelim and finals columns.
        SwimLine swim{.name = "Lee, Anna", .initials = "LAM", .birth = "050412", .seed = c.seedTime,
                      .seedCourse = c.seedCourse, .prelim = c.prelim, .prelimCourse = c.prelimCourse,
                      .finals = c.finals, .finalsCourse = c.finalsCourse};
        const QString path = writeLines("choice.sd3", {a0(), c1("ABC"), d0(swim)});
        (importer.*c.choice)();
        // A run that keeps nothing stores nothing, the meet included.
        EXPECT_EQ(run(path, "YDS", false, c.seed).stored, !c.stored.isEmpty());
        EXPECT_EQ(rows("SELECT swimtime, courseKey FROM SwimEvents ORDER BY eventKey"), c.stored);
    }
}

TEST_F(SdifImport, TheSameFileTwiceAsksAboutTheDuplicateMeet)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const QString path = writeLines("twice.cl2", {a0(), c1("ABC"),
                                                  d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00",
                                                      .finalsCourse = "Y"}),
                                                  d0({.name = "Nobody, Nina", .finals = "58.00", .finalsCourse = "Y"})});
    // Nina fits no swimmer, so one swim is stored and she is offered as unmatched.
    ASSERT_TRUE(run(path).stored);
    EXPECT_EQ(host.duplicateQuestions, 0);

    // The second run refuses the duplicate meet and the third goes on, per the expectations below.
    host.duplicateAnswers = {false, true};
    const ImportReport refused = run(path);
    EXPECT_TRUE(refused.cancelled);
    EXPECT_FALSE(refused.stored);
    // The refused run leaves the first run's rows as they were.
    EXPECT_EQ(count("SwimEvents"), 1);
    EXPECT_EQ(count("Meets"), 1);
    // A refused run offers no unmatched list, so the count of offered lists stays 1.
    EXPECT_EQ(host.offered.size(), 1u) << "a refused run offers no unmatched swimmers";

    // The third run stores Anna's swim again, under the same meet row.
    ASSERT_TRUE(run(path).stored);
    EXPECT_EQ(count("SwimEvents"), 2);
    EXPECT_EQ(count("Meets"), 1);
    ASSERT_EQ(host.offered.size(), 2u);
    // This run offers a second list holding only its own unmatched Nina.
    EXPECT_EQ(host.offered[1], QStringList({"Nobody, Nina - ABC"})) << "each run lists only its own swimmers";
}

// Billing the meet's entries adds the meet (its charges hang on its key) with
// the meet file's course: its results are then no duplicate, and the meet
// takes the course its swims carry; once they are stored, they are.
TEST_F(SdifImport, AMeetOnlyBilledIsNoDuplicate)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    Meets meets;
    meets.setDB(db);
    bool isNew = false;
    // Adds the meet with LCM as its course, as billing would, and reports it as new.
    meets.findKey("Spring Invite", QDate(2024, 3, 16), "Hartford, CT", "LCM", isNew);
    ASSERT_TRUE(isNew);
    const QString path = writeLines("billed.cl2", {a0(), c1("ABC"),
                                                   d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00",
                                                       .finalsCourse = "Y"})});
    ASSERT_TRUE(run(path).stored);
    EXPECT_EQ(host.duplicateQuestions, 0);
    EXPECT_EQ(count("Meets"), 1);
    EXPECT_EQ(rows("SELECT courseKey FROM SwimEvents"), QStringList({"1"}));
    // The meet's LCM course is replaced by Y's key 1, the course its stored swim carries.
    EXPECT_EQ(rows("SELECT SeedCourse, ResultCourse FROM Meets"), QStringList({"1|1"}));
    host.duplicateAnswers = {false};
    // Once the swims are stored, the same file asks about a duplicate, and refusing it stores
    // nothing.
    EXPECT_FALSE(run(path).stored);
    EXPECT_EQ(host.duplicateQuestions, 1);
}

// The course chosen in the window is not the file's: the swims keep the
// file's course, and so does the meet they are stored under.
TEST_F(SdifImport, TheMeetIsStoredWithTheCourseOfItsSwims)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const QString path = writeLines("yards.cl2", {a0(), c1("ABC"),
                                                  d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00",
                                                      .finalsCourse = "Y"})});
    // SCM is chosen, yet the swim and the meet keep the file's Y, key 1.
    ASSERT_TRUE(run(path, "SCM").stored);
    EXPECT_EQ(rows("SELECT courseKey FROM SwimEvents"), QStringList({"1"}));
    EXPECT_EQ(rows("SELECT SeedCourse, ResultCourse FROM Meets"), QStringList({"1|1"}));
}

TEST_F(SdifImport, AFileThatCannotBeReadWholeLeavesTheDatabaseAsItWas)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    // A0 and C1 lines that read well, ahead of any damaged line.
    const QByteArray good = (a0().text() + "\r\n" + c1("ABC").text() + "\r\n").toLatin1();
    // Anna's swim as bytes, so a single byte at index 20 can be replaced.
    const QByteArray swim =
        d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00", .finalsCourse = "Y"}).text().toLatin1();
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QString expected;
    };
    // The messages name the file and the line and say what is wrong with it.
    const Case cases[] = {
        {"another kind of file", b1("Meet", "", "", "").text().toLatin1() + "\r\n" + good,
         "Not a USS SDI File\r%1: line 1 is not an A0 (file description) record"},
        {"another kind of file, its line 1 no text past its code",
         b1("Meet", "", "", "").text().toLatin1().left(20) + '\x01' + "\r\n" + good,
         "Not a USS SDI File\r%1: line 1 is not an A0 (file description) record"},
        {"neither Windows-1252 nor UTF-8", good + swim.left(20) + '\x81' + swim.mid(21) + "\r\n",
         "The results file could not be read.\r%1: line 3 is not text in the Windows-1252 or UTF-8 encoding"},
        {"a control character", good + swim.left(20) + '\0' + swim.mid(21) + "\r\n",
         "The results file could not be read.\r%1: line 3 is not text in the Windows-1252 or UTF-8 encoding"},
        {"an empty file", QByteArray("\xEF\xBB\xBF\x1A"), "Not a USS SDI File\r%1: the file is empty"},
    };
    // Each case must be refused before anything is added: no meet, no swim and no offered list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The same name is reused, and writeFile writes each case's bytes to it in turn.
        const QString path = folders.path("bad.sd3");
        writeFile(path, c.bytes);
        SDIFile header;
        // Reading the header alone refuses the file too.
        EXPECT_FALSE(header.readMeet(path));
        const ImportReport report = run(path);
        EXPECT_FALSE(report.stored);
        // One problem, with the file's path put in place of %1.
        EXPECT_EQ(report.problems, QStringList({c.expected.arg(path)}));
        EXPECT_EQ(count("Meets"), 0);
        EXPECT_EQ(count("SwimEvents"), 0);
        EXPECT_TRUE(host.offered.empty());
    }
}

// What the import never reads cannot refuse the file: padding after Z0,
// anything after a Ctrl-Z, a damaged byte in another club's swim.
TEST_F(SdifImport, BytesTheImportNeverReadsRefuseNothing)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    // One record as Latin-1 bytes ended by CR LF.
    const auto line = [](const SdifRecord &record) { return record.text().toLatin1() + "\r\n"; };
    const QByteArray ownSwim =
        line(c1("ABC")) + line(d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00", .finalsCourse = "Y"}));
    QByteArray otherSwim = line(d0({.name = "Moe, Max", .birth = "010111", .finals = "1:01.00", .finalsCourse = "Y"}));
    // A byte that is neither Windows-1252 nor UTF-8 text, at index 20, in the XYZ swim that is
    // skipped.
    otherSwim[20] = '\x81';
    // A byte that is no text in a column the import never reads.
    const auto damaged = [&line](const SdifRecord &record, int column) {
        QByteArray bytes = line(record);
        // column is counted from 1, so column 50 is index 49.
        bytes[column - 1] = '\x81';
        return bytes;
    };
    const SdifRecord ownD0 = d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00", .finalsCourse = "Y"});
    struct Case
    {
        const char *label;
        QByteArray bytes;
    };
    // Each case damages or pads only bytes the import does not read and keeps Anna's one swim
    // intact.
    const Case cases[] = {
        {"NUL padding after Z0", line(a0()) + ownSwim + line(z0()) + QByteArray(512, '\0')},
        {"a Ctrl-Z, then anything", line(a0()) + ownSwim + "\x1A" + QByteArray("\x81\0garbage\r\n\x02")},
        {"another club's damaged swim", line(a0()) + line(c1("XYZ")) + otherSwim + ownSwim + line(z0())},
        {"the A0's software name", damaged(a0(), 50) + ownSwim + line(z0())},
        {"the B1's facility", line(a0()) + damaged(b1("Meet", "City", "CT", "03152024"), 60) + ownSwim + line(z0())},
        {"the own swim's event age code", line(a0()) + line(c1("ABC")) + damaged(ownD0, 78) + line(z0())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        const QString path = folders.path("padded.sd3");
        writeFile(path, c.bytes);
        const ImportReport report = run(path);
        // Each case stores the one ABC swim, with the problems printed if it does not.
        EXPECT_TRUE(report.stored) << report.problems.join('|').toStdString();
        EXPECT_EQ(report.swims, 1);
        EXPECT_EQ(count("SwimEvents"), 1);
    }
}

TEST_F(SdifImport, StoppingDuringTheRunStoresNothing)
{
    // Neither swimmer is in the database, so both would be added.
    const QString path = writeLines("stop.sd3", {a0(), c1("ABC"),
                                                 d0({.name = "Lee, Anna", .finals = "58.00", .finalsCourse = "Y"}),
                                                 d0({.name = "Ray, Bo", .finals = "58.00", .finalsCourse = "Y"})});
    addSquads({{1, "Seniors"}});
    // Swimmers are added, so a stop must also undo the Kids and Parents rows.
    importer.addUnmatched(true);
    // The host stops the run after its first step.
    host.stopAfter = 1;
    const ImportReport report = run(path);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(count("Meets"), 0);
    // No family or swimmer added before the stop remains.
    EXPECT_EQ(count("Kids"), 0);
    EXPECT_EQ(count("Parents"), 0);
    EXPECT_EQ(count("SwimEvents"), 0);
}

TEST_F(SdifImport, AssignedSwimmersGetTheirKeptRecordsAndAddedSwimmersAreNewFamilies)
{
    // Stored as Maria: the file's Mary is not found.
    const qint32 mary = addSwimmer("Smith-Jones", "Maria", "", QDate(2010, 1, 1));
    // "Mary" is not the stored "Maria", so this swimmer is unmatched.
    SwimLine first{.name = "Smith-Jones, Mary", .finals = "58.00", .finalsCourse = "Y"};
    SwimLine second = first;
    second.distance = 200;
    second.finals = "2:05.00";
    const QString path = writeLines("assign.sd3", {a0(), c1("ABC"), d0(first), d0(second)});
    // The host calls this when the unmatched list is offered; it assigns the file's Mary to
    // Maria's key.
    host.onSdifUnmatched = [&](SDIFile &sdif) {
        ASSERT_EQ(host.offered.back(), QStringList({"Smith-Jones, Mary - ABC"}));
        // The assignment string is a space, the swimmer's key, then the offered text " -
        // Smith-Jones, Mary - ABC".
        sdif.setMatched({" " + QString::number(mary) + " - Smith-Jones, Mary - ABC"});
    };
    ASSERT_TRUE(run(path).stored);
    // Both swims of the assigned name go to Maria: the 100 at 58 and the 200 at 2:05.00, stored as
    // 205.
    EXPECT_EQ(rows("SELECT kidKey, Distance, swimtime FROM SwimEvents ORDER BY eventKey"),
              QStringList({QString::number(mary) + "|100|58", QString::number(mary) + "|200|205"}));

    // With the option on, an unknown swimmer becomes a family and a swimmer.
    db.execute("DELETE FROM SwimEvents");
    db.execute("DELETE FROM Meets");
    // No assignment this time: the swimmer must be added instead.
    host.onSdifUnmatched = nullptr;
    addSquads({{1, "Seniors"}});
    importer.addUnmatched(true);
    const QString added = writeLines("added.sd3", {a0(), c1("ABC"),
                                                   d0({.name = "Quinn, Tess R", .initials = "QTR", .birth = "070813",
                                                       .sex = "F", .finals = "31.20", .finalsCourse = "S"})});
    // Dates before and after the run, so a run past midnight still passes.
    const QDate dayBefore = QDate::currentDate();
    const ImportReport report = run(added);
    const QDate dayAfter = QDate::currentDate();
    ASSERT_TRUE(report.stored);
    EXPECT_EQ(report.swimmersAdded, 1);
    // The swimmer starts on the day of the import (either day, should it run past midnight).
    const QString started = rows("SELECT Startdate FROM Kids WHERE Lname = 'Quinn'").value(0);
    EXPECT_TRUE(started == dayBefore.toString(Qt::ISODate) || started == dayAfter.toString(Qt::ISODate)) << started.toStdString();
    EXPECT_EQ(rows("SELECT Lname1, Frname1 FROM Parents WHERE Lname1 = 'Quinn'"), QStringList({"Quinn|Tess"}));
    // The D0 gives "Tess R" and "070813": R becomes the middle initial, the first name the
    // nickname, and the birth date 2013-07-08. The new swimmer joins squad 1 and is active and
    // attached.
    EXPECT_EQ(rows("SELECT Lname, Frname, Nickname, Sex, All_Initials, Initial, Birthday, SquadKey, Active, Attached "
                   "FROM Kids WHERE Lname = 'Quinn'"),
              QStringList({"Quinn|Tess|Tess|F|QTR|R|2013-07-08|1|true|true"}));
    // A swimmer the program adds is not registered until a registration file says so.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Regdate IS NOT NULL").toInt(), 0);
    // 31.20 on S is stored as 31.2 with course 3.
    EXPECT_EQ(rows("SELECT swimtime, courseKey FROM SwimEvents"), QStringList({"31.2|3"}));
    // Nobody was left unmatched, so the offered list is empty.
    EXPECT_EQ(host.offered.back(), QStringList());

    // A record with an age but no birth date adds a swimmer the outcome names.
    db.execute("DELETE FROM SwimEvents");
    db.execute("DELETE FROM Meets");
    // No birth date in the D0, only a name, sex and finals time.
    const QString ageOnly = writeLines("ageonly.sd3", {a0(), c1("ABC"),
                                                       d0({.name = "Ruiz, Lola", .sex = "F", .finals = "31.40",
                                                           .finalsCourse = "S"})});
    const ImportReport noBirthday = run(ageOnly);
    ASSERT_TRUE(noBirthday.stored);
    EXPECT_EQ(noBirthday.swimmersAdded, 1);
    EXPECT_TRUE(noBirthday.problems.contains(
        "Swimmers added without a birth date, as ageonly.sd3 gives none (1): line 3: Ruiz, Lola. Type each one's "
        "birthday in the swimmer's record: until then no age is known for the swimmer."))
        << noBirthday.problems.join("\n").toStdString();
    // The note is about the age-only file only; Quinn's run, which gave a birth date, has none.
    EXPECT_FALSE(report.problems.join("\n").contains("without a birth date")) << "Quinn's file gives hers";
}

// A D0 without an ID that fits two club swimmers of one name and birthday
// stores nothing on either: its swims wait in the unmatched list, and the
// outcome names both; "Add unmatched swimmers" adds no third.
TEST_F(SdifImport, ARecordThatFitsTwoClubSwimmersAlikeIsOfferedAsUnmatched)
{
    // Two swimmers with the same name, initials and birthday, so the file's record fits both.
    const qint32 first = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 second = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    addSquads({{1, "Seniors"}});
    const QString path = writeLines("twins.sd3", {a0(), c1("ABC"),
                                                  d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00",
                                                      .finalsCourse = "Y"}),
                                                  d0({.name = "Zed, Olga", .finals = "59.00", .finalsCourse = "Y"})});
    // With or without adding unmatched swimmers, the record must be offered and not added as a
    // third Lee.
    for (bool addUnmatched : {false, true}) {
        SCOPED_TRACE(addUnmatched);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        importer.addUnmatched(addUnmatched);
        // Assigns the record to the second swimmer, so the expected row proves the assignment is
        // used.
        host.onSdifUnmatched = [&](SDIFile &sdif) {
            EXPECT_TRUE(host.offered.back().contains("Lee, Anna - ABC"));
            sdif.setMatched({" " + QString::number(second) + " - Lee, Anna - ABC"});
        };
        const ImportReport report = run(path);
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        EXPECT_TRUE(report.problems.join("\n").contains(
            QStringLiteral("twins.sd3, line 3: Lee, Anna fits 2 of the club's swimmers alike (swimmer numbers %1, %2)")
                .arg(first)
                .arg(second)))
            << report.problems.join("\n").toStdString();
        // The 58 swim is stored only on the swimmer assigned.
        EXPECT_EQ(rows("SELECT kidKey, swimtime FROM SwimEvents WHERE swimtime = 58"),
                  QStringList({QString::number(second) + "|58"}));
        // Still two Lees: no swimmer was added for the record.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Lname = 'Lee'").toInt(), 2);
    }
}

// Added swimmers were given squad 1 also where there was none, and so were
// listed in no squad.
TEST_F(SdifImport, AddedSwimmersJoinSquadOneOrElseTheFirstSquad)
{
    struct Case
    {
        const char *label;
        QList<std::pair<int, QString>> squads;
        int squadKey;
        QString squadName;
    };
    // Squad 1 is used where it exists, even when listed second. Otherwise the first squad by key,
    // 3, is used, not the first one listed.
    const Case cases[] = {
        {"squad 1 first", {{2, "Gold"}, {1, "Seniors"}}, 1, "Seniors"},
        {"no squad 1: the first", {{5, "Blue"}, {3, "Gold"}}, 3, "Gold"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
        db.execute("DELETE FROM Meets");
        // The Squads table may not exist yet when a case starts.
        if (db.hasTable("Squads"))
            db.execute("DELETE FROM Squads");
        addSquads(c.squads);
        importer.addUnmatched(true);
        const QString path = writeLines("added.sd3", {a0(), c1("ABC"),
                                                      d0({.name = "Quinn, Tess", .finals = "31.20", .finalsCourse = "Y"})});
        const ImportReport report = run(path);
        ASSERT_TRUE(report.stored) << report.problems.join("\n").toStdString();
        EXPECT_EQ(report.swimmersAdded, 1);
        // The report names the squad the added swimmer joined.
        EXPECT_EQ(report.squadOfAdded, c.squadName);
        EXPECT_EQ(rows("SELECT SquadKey FROM Kids"), QStringList({QString::number(c.squadKey)}));
    }
}

// A club without squads: the import says so and stores nothing, unless every
// swimmer of the file is known.
TEST_F(SdifImport, AClubWithoutSquadsAddsNoSwimmers)
{
    // The club has either no Squads table or an empty one; addSquads with no squads is the
    // empty-table case.
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty squads table" : "no squads table");
        if (table)
            addSquads({});
        importer.addUnmatched(true);
        const QString path =
            writeLines("nosquad.sd3", {a0(), c1("ABC"), d0({.name = "Lee, Anna", .finals = "58.00", .finalsCourse = "Y"}),
                                       d0({.name = "Quinn, Tess", .finals = "31.20", .finalsCourse = "Y"})});
        // Anna is known, so only Quinn would need adding.
        const qint32 anna = addSwimmer("Lee", "Anna", "", QDate(2012, 5, 4));
        const ImportReport report = run(path);
        EXPECT_FALSE(report.stored);
        // The squad message comes first among the problems.
        ASSERT_FALSE(report.problems.isEmpty());
        EXPECT_TRUE(report.problems.first().startsWith("You must define at least one squad before adding swimmers"))
            << report.problems.first().toStdString();
        EXPECT_EQ(count("Meets"), 0);
        EXPECT_EQ(count("SwimEvents"), 0);
        // Still one swimmer and one family: Quinn was not added.
        EXPECT_EQ(count("Kids"), 1);
        EXPECT_EQ(count("Parents"), 1);

        // A file with only known swimmers needs no squad and is stored.
        const QString known = writeLines("known.sd3", {a0(), c1("ABC"),
                                                       d0({.name = "Lee, Anna", .finals = "58.00", .finalsCourse = "Y"})});
        const ImportReport stored = run(known);
        EXPECT_TRUE(stored.stored) << stored.problems.join("\n").toStdString();
        EXPECT_EQ(rows("SELECT kidKey FROM SwimEvents"), QStringList({QString::number(anna)}));
        // Cleared so the next loop starts without Anna, her family or the meet.
        db.execute("DELETE FROM SwimEvents");
        db.execute("DELETE FROM Meets");
        db.execute("DELETE FROM Kids");
        db.execute("DELETE FROM Parents");
    }
}

TEST_F(SdifImport, TheMeetHeaderOfAFile)
{
    struct Case
    {
        const char *label;
        SdifRecord b1;
        QString prelimCourse, finalsCourse;
        QDate date;
        qint16 course;
    };
    // The second B1 date, 02302024, is no date, so the A0's 03/15/2024 is used. Finals course "3"
    // gives key 2, as L does in the first case.
    const Case cases[] = {
        {"start date and long course", b1("Spring Invite", "Hartford", "CT", "03162024"), "L", "", QDate(2024, 3, 16), 2},
        {"no start date: the file's date", b1("Spring Invite", "Hartford", "CT", "02302024"), "", "3",
         QDate(2024, 3, 15), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The A0 carries the file's date, which the second case falls back to.
        const QString path = writeLines("head.cl2", {a0("03152024"), c.b1, c1("ABC"),
                                                      d0({.name = "Lee, Anna", .prelimCourse = c.prelimCourse,
                                                          .finalsCourse = c.finalsCourse})});
        // readMeet reads the header without importing.
        EXPECT_TRUE(importer.readMeet(path));
        EXPECT_EQ(importer.Meetname(), "Spring Invite");
        EXPECT_EQ(importer.meetlocation(), "Hartford, CT");
        EXPECT_EQ(importer.getDate(), c.date);
        EXPECT_EQ(importer.meetCourseKey(), c.course);
    }
}

// The club's code in any letter case is the club's (earlier versions wrote
// the initials as typed); another code, or no team yet, is not.
TEST_F(SdifImport, ClubCodesMatchInAnyCaseAndRecordsBeforeTheFirstTeamAreNotUsed)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const SdifRecord swim = d0({.name = "Lee, Anna", .birth = "050412", .finals = "58.00", .finalsCourse = "Y"});
    // The first swim comes before any C1, and the second is under ABCD; only the third, under
    // "abc", is the club's.
    const QString path = writeLines("clubs.sd3", {a0(), swim, c1("ABCD"), swim, c1("abc"), swim});
    ASSERT_TRUE(run(path).stored);
    // One row, from the swim under "abc".
    EXPECT_EQ(count("SwimEvents"), 1);
}

TEST_F(SdifImport, NamesAreWindows1252Text)
{
    // Names with characters outside ASCII, stored as UTF-8 text.
    const qint32 jose = addSwimmer(QString::fromUtf8("Muñoz"), QString::fromUtf8("José"), "", QDate(2011, 3, 3));
    const QString path = writeLines("accents.sd3", {a0(), c1("ABC"),
                                                     d0({.name = QString::fromUtf8("Muñoz, José"), .finals = "58.00",
                                                         .finalsCourse = "Y"})});
    // The file holds a single byte for the n with tilde, as the assertion's message states.
    ASSERT_EQ(readFile(path).count('\xF1'), 1) << "the file holds the single byte of n with tilde";
    ASSERT_TRUE(run(path).stored);
    // The swim is stored on José, so the file's byte was read back as the stored name.
    EXPECT_EQ(rows("SELECT kidKey FROM SwimEvents"), QStringList({QString::number(jose)}));
}
