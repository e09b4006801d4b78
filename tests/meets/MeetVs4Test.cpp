/*
 * Tests reading and writing of .vs4 meet files. Such a file is plain lines: a six-line header
 * (format line, name, location, two-digit-year date, course, session count), two lines per
 * session, then ten lines per event. readMeet reads a .vs4 and, when no .vs6 lies beside it,
 * converts the meet into one. readVessa5 only parses. Fatal faults are reported in one message and
 * block the conversion. Values that are merely unusable are named and replaced while the rest is
 * read. Saving rewrites an existing .vs4, but only after checking that its reader would read each
 * value back as written.
 */
#include "MeetFileText.h"

#include "foundation/SizeLimitedFile.h"
#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList header(const QString &date = "050409", const QString &sessions = "Sessions: 0")
{
    // The default header. Its date "050409" is year, month, day: DateWindow reads "051231" as
    // 2005-12-31. Tests swap the date or the session line to reach other parser branches.
    return {"Corv 4.0", "Spring", "Y Pool", date, "YDS", sessions};
}

QStringList eventLines(const QString &number, const QString &sex, const QString &minage, const QString &maxage)
{
    // An event's ten lines in file order: number, sex, minimum age, maximum age, distance, stroke,
    // slow cut, fast cut, finals flag, and a last line. Numbers keep the blanks the files put
    // around them. Tests address lines by these indexes: 0 number, 2 and 3 ages, 4 distance, 6 and
    // 7 cuts, 8 finals flag.
    return {number, sex, minage, maxage, " 50 ", "Free", " 0 ", " 0 ", " 0 ", " 0 "};
}

// Event 2 of the girls 0 to 10 with one of its ten lines replaced.
QStringList secondEventWith(int line, const QString &text)
{
    QStringList lines = eventLines(" 2 ", "F", " 0 ", " 10 ");
    lines[line] = text;
    return lines;
}

} // namespace

TEST(MeetVs4, SiblingFileIsReadAndConverted)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString vs4 = folders.path("Spring/Spring.vs4");
    writeFile(vs4, readFile(meetFixture("Spring.vs4")));
    Meet meet;
    // Reading the fixture produces no message at all, so every conversion below happened without
    // complaint.
    EXPECT_TRUE(meet.readMeet(vs4));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_TRUE(meet.exists());
    EXPECT_EQ(meet.Meetname(), "Spring Splash");
    EXPECT_EQ(meet.location(), "Y Pool");
    EXPECT_EQ(meet.MeetDate(), QDate(1999, 4, 9));
    EXPECT_EQ(meet.course(), "SCM");
    EXPECT_EQ(meet.getPath(), folders.path("Spring/"));

    // Sessions are pairs of lines, a name then "last event and sex". A session without a sex reads
    // as "N".
    ASSERT_EQ(meet.numsessions(), 2); // the second "Saturday AM" is skipped
    EXPECT_EQ(meet.sessionNames(1), "Saturday AM");
    EXPECT_EQ(meet.lastEvent(1), 2);
    EXPECT_EQ(meet.getSession(1)->Sex(), "F");
    EXPECT_EQ(meet.sessionNames(2), "Sunday");
    EXPECT_EQ(meet.lastEvent(2), 4);
    EXPECT_EQ(meet.getSession(2)->Sex(), "N");

    struct Expected { const char *name, *sex; qint16 minage, maxage, distance; const char *stroke; float slow, fast; bool final; };
    const Expected expected[] = {
        {"1", "F", 0, 10, 50, "Free", 35.5f, 30.12f, false},
        {"2", "M", 11, 99, 100, "Fly", 110.5f, 0, true},
        {"3", "N", 0, 99, 200, "Free Relay", 0, 0, false},
        {"7", "F", 8, 8, 25, "Back", 0, 0, false}, // numbered by position, named by the file
    };
    // Events are numbered by position but keep the name the file gives them, so position 4 is
    // named "7". Cuts land under course key 3, the file's course SCM, and course 1 stays 0.
    ASSERT_EQ(meet.eventCount(), 4);
    for (qint16 i = 1; i <= 4; ++i) {
        const Expected &e = expected[i - 1];
        const auto event = meet.getEvent(i);
        EXPECT_EQ(event->eventnumber(), i);
        EXPECT_EQ(event->Name(), e.name);
        EXPECT_EQ(event->Sex(), e.sex);
        EXPECT_EQ(event->minage(), e.minage);
        EXPECT_EQ(event->maxage(), e.maxage);
        EXPECT_EQ(event->Distance(), e.distance);
        EXPECT_EQ(event->stroke(), e.stroke);
        EXPECT_EQ(event->getSlowCut(3), e.slow); // the seed course's cuts
        EXPECT_EQ(event->getFastCut(3), e.fast);
        EXPECT_EQ(event->getSlowCut(1), 0.0f);
        EXPECT_EQ(event->final(), e.final);
    }

    // The conversion: a .vs6 file with the sessions, and the .vs4 file
    // rewritten without them.
    expectKeys(folders.path("Spring/Spring.vs6"), {{"Meet", "Date", "04-09-1999"},
                                                   {"Meet", "SeedCourse", "SCM"},
                                                   {"Meet", "MeetType", "<absent>"},
                                                   {"Meet", "Numsessions", " 2"},
                                                   {"Session 2", "Name", "Sunday"},
                                                   {"Event 2", "Maxage", " 99"},
                                                   {"Event 2", "SlowCut SCM", " 110.5"},
                                                   {"Event 4", "Name", "7"}});
    // The rewritten .vs4 keeps "Sessions: 0" with no session lines. It writes the and-over maximum
    // 99 as " 25 " and the relay stroke as "RELAY". The date is written back as "990409" from the
    // meet's 1999 date.
    EXPECT_EQ(QString::fromLatin1(readFile(vs4)),
              QString::fromLatin1(crlfLines(
                  QStringList{"Corv 4.0", "Spring Splash", "Y Pool", "990409", "SCM", "Sessions: 0"}
                  + QStringList{"1", "F", " 0 ", " 10 ", " 50 ", "Free", " 35.5 ", " 30.12 ", " 0 ", " 0 "}
                  + QStringList{"2", "M", " 11 ", " 25 ", " 100 ", "Fly", " 110.5 ", " 0 ", " 1 ", " 0 "}
                  + QStringList{"3", "N", " 0 ", " 25 ", " 200 ", "RELAY", " 0 ", " 0 ", " 0 ", " 0 "}
                  + QStringList{"7", "F", " 8 ", " 8 ", " 25 ", "Back", " 0 ", " 0 ", " 0 ", " 0 "})));

    // Read again, the .vs6 file now exists and nothing is rewritten.
    const QByteArray vs6 = readFile(folders.path("Spring/Spring.vs6"));
    Meet again;
    EXPECT_TRUE(again.readMeet(vs4));
    // With the .vs6 present, a second readMeet leaves its bytes as they were: conversion runs only
    // when no .vs6 exists.
    EXPECT_EQ(readFile(folders.path("Spring/Spring.vs6")), vs6);
}

TEST(MeetVs4, DateWindow)
{
    TestFolders folders;
    struct Case { const char *line; QDate date; };
    // The two-digit year window: 00 to 80 read as 2000 to 2080, 81 to 99 as 1981 to 1999. "51231"
    // reads as 051231, and blanks around " 000101 " are ignored.
    const Case cases[] = {{"991231", {1999, 12, 31}}, {"051231", {2005, 12, 31}}, {"51231", {2005, 12, 31}},
                          {"801231", {2080, 12, 31}}, {"811231", {1981, 12, 31}}, {" 000101 ", {2000, 1, 1}}};
    for (const Case &c : cases) {
        writeFile(folders.path("Date.vs4"), crlfLines(header(c.line)));
        Meet meet;
        EXPECT_TRUE(meet.readVessa5(folders.path("Date.vs4"))) << c.line;
        EXPECT_EQ(meet.MeetDate(), c.date) << c.line;
    }
}

TEST(MeetVs4, DamagedFileIsReportedAndNeitherConvertedNorOverwritten)
{
    TestFolders folders;
    struct Case { const char *what; QByteArray content; const char *reason; qint16 events, sessions; };
    const QStringList oneEvent = eventLines(" 1 ", "F", " 0 ", " 10 ");
    const Case cases[] = {
        {"ends inside an event", crlfLines(header() + oneEvent + oneEvent.mid(0, 4)),
         "the file ends at line 21, inside event 2", 1, 0},
        {"wrong header", crlfLines(QStringList{"Corv 3.0"} + header().mid(1)), "does not begin with \"Corv 4.0\"", 0, 7},
        {"empty file", QByteArray(), "does not begin with \"Corv 4.0\"", 0, 7},
        {"binary garbage", QByteArray("\x00\xff\x13\r\n\x80garbage", 12), "does not begin with \"Corv 4.0\"", 0, 7},
        {"ends in the header", crlfLines({"Corv 4.0", "Spring"}), "the file ends at line 3, inside the meet's header", 0, 0},
        {"month 13", crlfLines(header("991331") + oneEvent), "the meet date \"991331\" is not a date", 0, 0},
        {"date of letters", crlfLines(header("April") + oneEvent), "the meet date \"April\" is not a date", 0, 0},
        {"date of seven digits", crlfLines(header("1990409") + oneEvent), "is not a date", 0, 0},
        {"no session count", crlfLines(header("050409", "Sessions:") + oneEvent), "has no session count", 0, 0},
        {"sessions cut short", crlfLines(header("050409", "Sessions: 2") + QStringList{"Sat", "5 F", "Sun"}),
         "inside session 2", 0, 1},
        {"age out of range", crlfLines(header() + oneEvent + eventLines(" 2 ", "F", " 99999 ", " 10 ")),
         "the minimum age of event 2 \"99999\" is out of range", 1, 0},
        {"negative age", crlfLines(header() + oneEvent + eventLines(" 2 ", "F", " 0 ", "-5 ")),
         "the maximum age of event 2 \"-5\" is out of range", 1, 0},
        {"age above the open code", crlfLines(header() + oneEvent + eventLines(" 2 ", "F", " 121 ", " 10 ")),
         "the minimum age of event 2 \"121\" is out of range", 1, 0},
        {"negative distance",
         crlfLines(header() + oneEvent + QStringList{" 2 ", "F", " 0 ", " 10 ", "-50 ", "Free", " 0 ", " 0 ", " 0 ", " 0 "}),
         "the distance of event 2 \"-50\" is out of range", 1, 0},
        // A number line is the whole line, never the digits at its start.
        {"distance with letters", crlfLines(header() + oneEvent + secondEventWith(4, "50ab")),
         "the distance of event 2 \"50ab\" is not a number", 1, 0},
        {"distance with an exponent", crlfLines(header() + oneEvent + secondEventWith(4, "1e2")),
         "the distance of event 2 \"1e2\" is not a whole number", 1, 0},
        // Ages are digits: never 12 for "12.5", 5 for "+5".
        {"age with a fraction", crlfLines(header() + oneEvent + secondEventWith(2, "12.5")),
         "the minimum age of event 2 \"12.5\" is not a whole number", 1, 0},
        {"age with a plus sign", crlfLines(header() + oneEvent + secondEventWith(3, "+5")),
         "the maximum age of event 2 \"+5\" is not a whole number", 1, 0},
        {"event number with letters", crlfLines(header() + oneEvent + secondEventWith(0, "12abc")),
         "the number of event 2 \"12abc\" is not a number", 1, 0},
        {"finals flag of letters", crlfLines(header() + oneEvent + secondEventWith(8, "yes")),
         "the finals flag of event 2 \"yes\" is not a number", 1, 0},
        {"age with letters", crlfLines(header() + oneEvent + secondEventWith(2, "12abc")),
         "the minimum age of event 2 \"12abc\" is not a number", 1, 0},
        {"session's last event with letters",
         crlfLines(header("050409", "Sessions: 1") + QStringList{"Sat", "5x F"} + oneEvent),
         "the last event of session 1 \"5x\" is not a number", 0, 0},
    };
    for (const Case &c : cases) {
        ScriptedUi &ui = ScriptedUi::install();
        // Every case reuses one path, so the .vs6 left by the previous case's save is removed
        // before reading. Only then does the no-conversion check see this case alone.
        const QString vs4 = folders.path(QStringLiteral("Damaged/Damaged.vs4"));
        writeFile(vs4, c.content);
        QFile::remove(folders.path("Damaged/Damaged.vs6"));
        Meet meet;
        // The name and seven sessions set beforehand show which faults leave earlier values in
        // place and which clear them, as the sessions column records.
        meet.setMeetname("before");
        meet.setSessions(Meet::SessionList(7, std::make_shared<clsSession>()));
        EXPECT_FALSE(meet.readMeet(vs4)) << c.what;
        EXPECT_TRUE(meet.exists()) << c.what;
        ASSERT_EQ(ui.messages().size(), 1) << c.what;
        EXPECT_TRUE(ui.messages().first().startsWith("Could not read the meet file " + vs4 + ": ")) << c.what;
        EXPECT_TRUE(ui.messages().first().contains(c.reason)) << c.what << ": " << ui.messages().first().toStdString();
        EXPECT_EQ(meet.eventCount(), c.events) << c.what;
        EXPECT_EQ(meet.numsessions(), c.sessions) << c.what;
        EXPECT_FALSE(QFileInfo::exists(folders.path("Damaged/Damaged.vs6"))) << c.what;
        // A failed read leaves the .vs4 byte for byte, so a damaged file is never rewritten from
        // half a meet.
        EXPECT_EQ(readFile(vs4), c.content) << c.what;

        // Saving what was read later writes the .vs6 file but keeps the .vs4 file.
        EXPECT_TRUE(meet.saveMeet()) << c.what;
        EXPECT_TRUE(QFileInfo::exists(folders.path("Damaged/Damaged.vs6"))) << c.what;
        EXPECT_EQ(readFile(vs4), c.content) << c.what;
    }
}

// The reader opens through the size rule: refused before a line is read,
// in the rule's words, with the path.
TEST(MeetVs4, AFileBeyondTheSizeRuleIsRefusedByName)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString vs4 = folders.path(QStringLiteral("Huge/Huge.vs4"));
    writeFile(vs4, crlfLines(header()));
    QFile file(vs4);
    ASSERT_TRUE(file.resize(SizeLimitedFile::largest + 1)); // sparse: no disk space, no time
    Meet meet;
    // One byte over SizeLimitedFile::largest is enough for refusal. No event is read and no .vs6
    // is written.
    EXPECT_FALSE(meet.readMeet(vs4));
    EXPECT_EQ(meet.eventCount(), 0);
    EXPECT_EQ(ui.messages(), QStringList{"Could not read the meet file " + vs4
                                         + ": it is larger than 32 MB, the largest file the program reads."});
    EXPECT_FALSE(QFileInfo::exists(folders.path("Huge/Huge.vs6")));
}

TEST(MeetVs4, WrongHeaderKeepsTheMeetsOtherValues)
{
    TestFolders folders;
    ScriptedUi::install();
    writeFile(folders.path("Old.vs4"), crlfLines({"Corv 3.0", "Other"}));
    Meet meet;
    meet.setMeetname("before");
    meet.setCourse("L");
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    // A wrong first line makes readVessa5 fail, yet name and course keep their earlier values
    // while the event list comes back empty.
    EXPECT_FALSE(meet.readVessa5(folders.path("Old.vs4")));
    EXPECT_EQ(meet.Meetname(), "before");
    EXPECT_EQ(meet.course(), "LCM");
    EXPECT_EQ(meet.eventCount(), 0);
}

TEST(MeetVs4, OddButReadableLines)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString longName(20000, u'N');
    // LF line ends, an overlong name, a sessions line without "Sessions:".
    QByteArray content = "Corv 4.0\n" + longName.toLatin1() + "\nY Pool\n050409\nlcm\nno sessions here\n";
    for (const QString &line : eventLines(" 3 ", "female", "2", "  2  "))
        content += line.toLatin1() + "\n";
    writeFile(folders.path("Odd.vs4"), content);
    Meet meet;
    EXPECT_TRUE(meet.readVessa5(folders.path("Odd.vs4")));
    EXPECT_TRUE(ui.messages().isEmpty());
    // The 20000-letter name is cut to 8192 letters rather than refused, and the sex "female" reads
    // as "F".
    EXPECT_EQ(meet.Meetname(), QString(8192, u'N'));
    EXPECT_EQ(meet.course(), "LCM");
    EXPECT_EQ(meet.numsessions(), 0);
    ASSERT_EQ(meet.eventCount(), 1);
    EXPECT_EQ(meet.getEvent(1)->Name(), "3");
    EXPECT_EQ(meet.getEvent(1)->Sex(), "F");
    EXPECT_EQ(meet.getEvent(1)->minage(), 2); // blanks around a number are no part of it
    EXPECT_EQ(meet.getEvent(1)->maxage(), 2);
}

// An event no swim or relay of its stroke can be is read, but named, as the
// .vs6 reader names it.
TEST(MeetVs4, AnEventOfADistanceNoSwimCanBeIsNamed)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString vs4 = folders.path("Odd/Odd.vs4");
    // The third event is built from the second: its number becomes 3 and its stroke "RELAY", which
    // reads as "Free Relay". Distances 75 and 150 fit neither a swim nor a relay of those strokes.
    QStringList relay = secondEventWith(4, " 150 ");
    relay[0] = " 3 ";
    relay[5] = "RELAY";
    const QStringList lines = header() + eventLines(" 1 ", "F", " 0 ", " 10 ") + secondEventWith(4, " 75 ") + relay;
    writeFile(vs4, crlfLines(lines));
    Meet meet;
    // The read still succeeds with all three events. Both bad ones are listed in a single message,
    // each as "[Event n]" with distance and stroke.
    EXPECT_TRUE(meet.readMeet(vs4));
    EXPECT_EQ(meet.eventCount(), 3);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(), "These events of the meet file " + vs4
                                         + " have a distance no swim or relay of their stroke can be; no result of "
                                           "them can be stored:\n[Event 2] 75 Free\n[Event 3] 150 Free Relay");
}

TEST(MeetVs4, RewrittenOnlyWhenItExists)
{
    TestFolders folders;
    // The header-only file is read first, so the meet points at an existing .vs4 and the save
    // rewrites it.
    writeFile(folders.path("Relay.vs4"), crlfLines(header()));
    Meet meet;
    meet.readMeet(folders.path("Relay.vs4"));
    meet.setMeetname("Relay\r\nCarnival"); // a line break would shift every line after it
    meet.Addevent("N", 0, 99, 200, 6, 0, 0, true);
    meet.getEvent(1)->setStroke("free relay");
    meet.Addevent("F", 15, 18, 400, 5, 512.5f, 0, false);
    ASSERT_TRUE(meet.saveMeet());
    // The CR and LF of the name each become a blank, giving "Relay  Carnival". Stroke code 6 set
    // to "free relay" is written as "RELAY", maximum 99 as " 25 ", and stroke code 5 as "IM". The
    // finals flag appears as " 1 ".
    EXPECT_EQ(QString::fromLatin1(readFile(folders.path("Relay.vs4"))),
              QString::fromLatin1(crlfLines(
                  QStringList{"Corv 4.0", "Relay  Carnival", "Y Pool", "050409", "YDS", "Sessions: 0"}
                  + QStringList{" 1", "N", " 0 ", " 25 ", " 200 ", "RELAY", " 0 ", " 0 ", " 1 ", " 0 "}
                  + QStringList{" 2", "F", " 15 ", " 18 ", " 400 ", "IM", " 512.5 ", " 0 ", " 0 ", " 0 "})));

    Meet back;
    // Read back, "RELAY" becomes "Free Relay" and 25 becomes 99 again. The slow cut returns under
    // course 1, the header's YDS.
    ASSERT_TRUE(back.readVessa5(folders.path("Relay.vs4")));
    EXPECT_EQ(back.getEvent(1)->stroke(), "Free Relay");
    EXPECT_EQ(back.getEvent(1)->maxage(), 99);
    EXPECT_EQ(back.getEvent(2)->getSlowCut(1), 512.5f);
}

// Ages and cuts at the ends of their ranges, written into a .vs4 file, are
// read back as written.
TEST(MeetVs4, AgesAndCutsAtTheEndsOfTheirRangesReadBackEqual)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("Ends.vs4"), crlfLines(header()));
    Meet meet;
    meet.readMeet(folders.path("Ends.vs4"));
    // The ends tried are ages 0 and 120 and cuts 0.01 and 9959.99, each in both cut places and
    // both final settings.
    meet.Addevent("F", 0, 120, 50, 1, 0.01f, 9959.99f, true);
    meet.Addevent("M", 120, 120, 100, 2, 9959.99f, 0, false);
    ASSERT_TRUE(meet.saveMeet());
    Meet back;
    ASSERT_TRUE(back.readVessa5(folders.path("Ends.vs4")));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    // The file holds the meet's own course only.
    expectSameAgesAndCuts(back, meet, 1);

    // A cut is rounded once to the hundredth, as every time is read.
    writeFile(folders.path("Ends.vs4"), crlfLines(header() + secondEventWith(6, " 59.991 ")));
    ASSERT_TRUE(back.readVessa5(folders.path("Ends.vs4")));
    EXPECT_EQ(back.getEvent(1)->getSlowCut(1), 59.99f);
}

// A cut, course or sex that is none is named and read as none, the default
// course, F, or N for a session (all): the rest of the meet is read, and converted (one cut refused
// the whole file).
TEST(MeetVs4, AValueThatIsNoneIsNamedAndTheRestRead)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString vs4 = folders.path("Cuts/Cuts.vs4");
    QStringList first = eventLines(" 1 ", "F", " 0 ", " 10 ");
    first[6] = " 72.35 "; // no time has 72 seconds
    first[7] = " 30.5 ";
    QStringList header = ::header("050409", "Sessions: 3");
    header[4] = "XYZ";
    header << "Sat" << "1 f" << "Sun" << "2 Girls" << "Mon" << "2";
    // A soft fault makes readMeet return false while the meet is still filled and a .vs6 is still
    // written. The course "XYZ" becomes YDS, and the cut 72.35 becomes 0 while its event keeps the
    // fast cut 30.5.
    writeFile(vs4, crlfLines(header + first + secondEventWith(1, "Q")));
    Meet meet;
    EXPECT_FALSE(meet.readMeet(vs4));
    ASSERT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.course(), "YDS");
    EXPECT_EQ(meet.getEvent(1)->getSlowCut(1), 0.0f);
    EXPECT_EQ(meet.getEvent(1)->getFastCut(1), 30.5f);
    EXPECT_EQ(meet.getEvent(2)->Sex(), "F");
    // "1 f" gives F, and "2 Girls" gives N with a message. The third session line "2" carries no
    // sex, and its Sex() is empty.
    ASSERT_EQ(meet.numsessions(), 3);
    EXPECT_EQ(meet.getSession(1)->Sex(), "F");
    EXPECT_EQ(meet.getSession(2)->Sex(), "N");
    EXPECT_EQ(meet.getSession(3)->Sex(), "");
    // All four named faults arrive in one message, not one message each.
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    for (const char *part : {"the seed course \"XYZ\" is no course; YDS is used",
                             "the sex \"Girls\" of session 2 is no session's sex code; N (all) is used",
                             "the slow cut of event 1 \"72.35\" is no cut time; no cut is used",
                             "the sex \"Q\" of event 2 is no sex code; F is used"})
        EXPECT_TRUE(message.contains(part)) << part << "\n" << message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folders.path("Cuts/Cuts.vs6")));

    // Every cut no swim can be is read so, never as its first digits.
    for (const char *cut : {" 75.5 ", "1e2", "1:05.32", " 10000 "}) {
        SCOPED_TRACE(cut);
        ui.clear();
        writeFile(vs4, crlfLines(::header() + eventLines(" 1 ", "F", " 0 ", " 10 ") + secondEventWith(7, cut)));
        EXPECT_FALSE(meet.readVessa5(vs4));
        ASSERT_EQ(meet.eventCount(), 2);
        EXPECT_EQ(meet.getEvent(2)->getFastCut(1), 0.0f);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(
            QStringLiteral("the fast cut of event 2 \"%1\" is no cut time; no cut is used").arg(QString(cut).trimmed())))
            << ui.messages().first().toStdString();
    }
}

// The .vs4 is written through its reader's check as the .vs6 is: a value
// its reader would refuse (an event name that is no number) or read as
// another (a maximum age of 25, its and-over code; a year its two digits
// read in another century) saves neither file, and says which.
TEST(MeetVs4, AValueItsReaderWouldRefuseOrReadAsAnotherSavesNeitherFile)
{
    TestFolders folders;
    ScriptedUi::install();
    struct Case
    {
        const char *what;
        std::function<void(Meet &)> change;
        const char *said;
    };
    // A name that is no number is refused outright. Ages 19 to 25 would read back as 19 and over,
    // because 25 is the and-over code. A year outside 1981 to 2080 would come back in another
    // century, so 2085 and 1980 are both refused.
    const Case cases[] = {
        {"name", [](Meet &m) { m.getEvent(1)->setName("Final A"); },
         "[Event 1] Number=Final A: \"Final A\" is not a meet file's event number"},
        {"ages 19-25", [](Meet &m) { m.getEvent(1)->setMinage(19); m.getEvent(1)->setMaxage(25); },
         "[Event 1] Maxage= 25: a .vs4 file writes and-over ages as 25, so this event would read back as 19 and over"},
        {"2085", [](Meet &m) { m.setMeetDate(QDate(2085, 3, 1)); },
         "the meet date 03-01-2085: a .vs4 file writes the year in two digits, read back as 1981 to 2080 only"},
        {"1980", [](Meet &m) { m.setMeetDate(QDate(1980, 12, 31)); }, "the meet date 12-31-1980"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString vs4 = folders.path("Named/Named.vs4");
        writeFile(vs4, crlfLines(header() + eventLines(" 1 ", "F", " 0 ", " 10 ")));
        QFile::remove(folders.path("Named/Named.vs6"));
        Meet meet;
        ASSERT_TRUE(meet.readMeet(vs4));
        const QByteArray vs4Before = readFile(vs4);
        // readMeet has already converted the file, so this captures the .vs6 that conversion
        // wrote. A refused save must leave it untouched too.
        const QByteArray vs6Before = readFile(folders.path("Named/Named.vs6"));
        c.change(meet);
        EXPECT_FALSE(meet.saveMeet());
        // saveError names the section, key and value at fault, and why the .vs4 reader would
        // misread it.
        EXPECT_TRUE(meet.saveError().contains(c.said)) << meet.saveError().toStdString();
        EXPECT_EQ(readFile(vs4), vs4Before);
        EXPECT_EQ(readFile(folders.path("Named/Named.vs6")), vs6Before);
    }
}

// A .vs4 read whole whose texts the .vs6 cannot hold is not converted into
// one that says otherwise: no .vs6 is written, and the letters are named;
// the meet read is still the meet.
TEST(MeetVs4, AConversionWritesNoLetterItsFileCannotHold)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString vs4 = folders.path("Lodz/Lodz.vs4");
    QStringList lines = header() + eventLines(" 1 ", "F", " 0 ", " 10 ");
    lines[2] = QStringLiteral("Łódź Pool");
    // The location is written as UTF-8 bytes, so "Łódź" holds letters outside Windows-1252.
    writeFile(vs4, lines.join("\r\n").toUtf8() + "\r\n");
    Meet meet;
    // The read succeeds and keeps the letters. Only the .vs6 conversion is refused: its code page
    // has no Ł or ź, and the message names just those two letters.
    EXPECT_TRUE(meet.readMeet(vs4));
    EXPECT_EQ(meet.location(), QStringLiteral("Łódź Pool"));
    EXPECT_FALSE(QFileInfo::exists(folders.path("Lodz/Lodz.vs6")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(
        QStringLiteral("its .vs6 file %1 could not be written: the meet holds values its file cannot: [Meet] "
                       "Location=Łódź Pool: the meet file's code page (Windows-1252) has no Ł ź.")
            .arg(folders.path("Lodz/Lodz.vs6"))))
        << ui.messages().first().toStdString();
}
