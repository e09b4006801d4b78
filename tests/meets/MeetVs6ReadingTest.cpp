/*
 * Writes small hand-made .vs6 files and reads them with Meet::readMeet, checking what each missing
 * key, odd letter case or unreadable value becomes. In these tests readMeet returns false when a
 * line could not be read, and it names all such lines in one message caught by ScriptedUi. Values
 * that parse but describe an impossible event still return true, with their own message. Some
 * tests save afterwards and use expectKeys to check that the written file holds what was read. The
 * cuts read per course show that course keys are 1 for YDS, 2 for LCM and 3 for SCM.
 */
#include "MeetFileText.h"

#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

TEST(MeetVs6Reading, MissingKeysGiveTheirDefaults)
{
    TestFolders folders;
    writeFile(folders.path("Bare.vs6"), crlfLines({"[Meet]", "EventCount=2", "SeedCourse=scm", "[Event 2]",
                                                   "Finals=True", "Stroke=butterfly"}));
    Meet meet;
    // The name is set before reading, so an empty Meetname afterwards shows that reading replaces
    // the meet rather than merging into it.
    meet.setMeetname("before");
    EXPECT_TRUE(meet.readMeet(folders.path("Bare.vs6")));
    EXPECT_EQ(meet.Meetname(), "");
    EXPECT_EQ(meet.location(), "here");
    EXPECT_EQ(meet.MeetDate(), QDate::currentDate());
    EXPECT_EQ(meet.course(), "SCM"); // a course in any letter case is that course
    EXPECT_EQ(meet.courseKey(), 3);
    ASSERT_EQ(meet.numsessions(), 1);
    EXPECT_EQ(meet.sessionNames(1), "Session 1");
    EXPECT_EQ(meet.getSession(1)->Sex(), "N");
    // The one default session is expected to end at event 1, even though the file counts two
    // events.
    EXPECT_EQ(meet.lastEvent(1), 1);
    ASSERT_EQ(meet.eventCount(), 2);
    const auto first = meet.getEvent(1); // a section without keys
    // Event 1 has no section at all, so every field takes its default. The name keeps the leading
    // space that numbers in these files carry.
    EXPECT_EQ(first->Name(), " 1");
    EXPECT_EQ(first->Sex(), "F");
    EXPECT_EQ(first->Distance(), 100);
    EXPECT_EQ(first->stroke(), "Free");
    EXPECT_EQ(first->minage(), 0);
    EXPECT_EQ(first->maxage(), 0);
    EXPECT_TRUE(first->final());
    for (qint16 key = 1; key <= 3; ++key)
        EXPECT_EQ(first->getSlowCut(key) + first->getFastCut(key), 0.0f);
    EXPECT_FALSE(meet.getEvent(2)->final()); // only "true" itself is true
    EXPECT_EQ(meet.getEvent(2)->stroke(), "Fly");

    writeFile(folders.path("Empty.vs6"), crlfLines({"[Meet]", "Name=x"}));
    // The return value is not checked here; only the reset of the events and the name matters.
    meet.readMeet(folders.path("Empty.vs6"));
    // With no EventCount line and no event sections, the meet holds no events.
    EXPECT_EQ(meet.eventCount(), 0);
    EXPECT_EQ(meet.Meetname(), "x");
}

// Every road that reads an event's cuts (the entry's times, the sheets, the web
// page, the .vs4) reads them through slowcut and fastcut: those of the meet's
// course, as read, as the course is changed and for an event added.
TEST(MeetVs6Reading, EventsGiveTheCutsOfTheMeetsCourse)
{
    TestFolders folders;
    // Each tuple pairs a course with the slow and fast cut that the file gives for that course.
    for (const auto &[course, slow, fast] : {std::tuple{"YDS", 31.0f, 21.0f}, std::tuple{"LCM", 32.0f, 22.0f},
                                             std::tuple{"SCM", 33.0f, 23.0f}}) {
        SCOPED_TRACE(course);
        writeFile(folders.path("Cuts.vs6"),
                  crlfLines({"[Meet]", "EventCount=1", QStringLiteral("SeedCourse=%1").arg(course), "[Event 1]",
                             "SlowCut YDS= 31", "FastCut YDS= 21", "SlowCut LCM= 32", "FastCut LCM= 22",
                             "SlowCut SCM= 33", "FastCut SCM= 23"}));
        Meet meet;
        ASSERT_TRUE(meet.readMeet(folders.path("Cuts.vs6")));
        EXPECT_EQ(meet.getEvent(1)->slowcut(), slow);
        EXPECT_EQ(meet.getEvent(1)->fastcut(), fast);
        meet.Addevent("M", 0, 99, 100, 1, 0, 0, false);
        meet.getEvent(2)->setSlowCut(2, 62.0f);
        // The new event has a cut only for key 2, so slowcut reports 62 only while the meet's
        // course is LCM, and 0 otherwise.
        EXPECT_EQ(meet.getEvent(2)->slowcut(), meet.courseKey() == 2 ? 62.0f : 0.0f);
        // Changing the course key changes the cuts that both events report, without reading the
        // file again.
        meet.setCourseKey(2);
        EXPECT_EQ(meet.getEvent(1)->slowcut(), 32.0f);
        EXPECT_EQ(meet.getEvent(2)->slowcut(), 62.0f);
    }
}

TEST(MeetVs6Reading, OtherMeetTypesReadTheirEventsAges)
{
    TestFolders folders;
    // "EventCount= 2" carries the leading space the program itself writes.
    writeFile(folders.path("Masters.vs6"),
              crlfLines({"[Meet]", "MeetType=Masters", "EventCount= 2", "[Event 1]", "AgeClass=AgeGroup",
                         "Minage= 25", "Maxage= 29", "[Event 2]", "Sex=M"}));
    Meet meet;
    meet.readMeet(folders.path("Masters.vs6"));
    ASSERT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.getEvent(1)->minage(), 25);
    EXPECT_EQ(meet.getEvent(1)->maxage(), 29);
    // 27 lies inside the event's 25-29 band.
    EXPECT_TRUE(meet.getEvent(1)->ageOK(27));
    // Without ages an event of such a meet is open to every age.
    EXPECT_EQ(meet.getEvent(2)->minage(), 0);
    EXPECT_EQ(meet.getEvent(2)->maxage(), 99);

    ASSERT_TRUE(meet.saveMeet());
    // The save writes event 2's open maximum age explicitly, drops the AgeClass key it never had,
    // and keeps the meet type.
    expectKeys(folders.path("Masters.vs6"),
               {{"Event 2", "AgeClass", "<absent>"}, {"Event 2", "Maxage", " 99"}, {"Meet", "MeetType", "Masters"}});
}

TEST(MeetVs6Reading, UnreadableValuesAreReportedAndDefaulted)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    // Event 2's Distance has spaces on both sides and must still read as 50. Every other value
    // here is either not a number, outside a 16-bit range, or below zero.
    writeFile(folders.path("Bad.vs6"),
              crlfLines({"[Meet]", "Date=someday", "EventCount=3", "Numsessions=99999", "[Event 1]", "Distance=abc",
                         "Minage=70000", "[Event 2]", "Distance= 50 ", "Maxage=1e3", "[Event 3]", "Distance= -50",
                         "Minage=-1", "Maxage=-5"}));
    Meet meet;
    EXPECT_FALSE(meet.readMeet(folders.path("Bad.vs6")));
    EXPECT_EQ(meet.MeetDate(), QDate::currentDate());
    // 99999 is reported and replaced by 1, whereas the 2000 in the many-events test is clamped to
    // largestEventCount.
    EXPECT_EQ(meet.numsessions(), 1);
    ASSERT_EQ(meet.eventCount(), 3);
    EXPECT_EQ(meet.getEvent(1)->Distance(), 100);
    EXPECT_EQ(meet.getEvent(1)->minage(), 0);
    EXPECT_EQ(meet.getEvent(2)->Distance(), 50);
    // No event holds an age of 1000 or below 0, nor a distance below 0.
    EXPECT_EQ(meet.getEvent(2)->maxage(), 0);
    EXPECT_EQ(meet.getEvent(3)->Distance(), 100);
    EXPECT_EQ(meet.getEvent(3)->minage(), 0);
    EXPECT_EQ(meet.getEvent(3)->maxage(), 0);
    // All eight bad lines from three sections arrive in one message, which opens with the file's
    // path.
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    EXPECT_TRUE(message.startsWith("Could not read everything in the meet file " + folders.path("Bad.vs6")));
    for (const char *part : {"[Meet] Date=someday", "[Meet] Numsessions=99999", "[Event 1] Distance=abc",
                             "[Event 1] Minage=70000", "[Event 2] Maxage=1e3", "[Event 3] Distance= -50",
                             "[Event 3] Minage=-1", "[Event 3] Maxage=-5"})
        EXPECT_TRUE(message.contains(part)) << part;
}

// A meet date is a day of the meet-date kind: a year the kind does not
// hold is named, and today read, as for a text that is no date.
TEST(MeetVs6Reading, AMeetDateOutsideTheKindIsNamed)
{
    TestFolders folders;
    // The two dates lie just outside the 01-01-1900 to 12-31-2099 range.
    for (const char *date : {"01-01-2150", "12-31-1899"}) {
        SCOPED_TRACE(date);
        // ScriptedUi is installed again on each pass, so the size-1 check counts only this date's
        // message.
        ScriptedUi &ui = ScriptedUi::install();
        writeFile(folders.path("Far.vs6"), crlfLines({"[Meet]", "Name=Far", QStringLiteral("Date=") + date, "EventCount=0"}));
        Meet meet;
        EXPECT_FALSE(meet.readMeet(folders.path("Far.vs6")));
        EXPECT_EQ(meet.MeetDate(), QDate::currentDate());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("[Meet] Date=%1 could not be read; today's date is used "
                                                                  "(\"%1\" is not a meet date: a meet date is a day from "
                                                                  "01-01-1900 to 12-31-2099)")
                                                       .arg(date)))
            << ui.messages().first().toStdString();
    }
}

// A count below 0 is no count: named, and the default read, so a later save
// writes what was read.
TEST(MeetVs6Reading, CountsBelowZeroAreNamed)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("Counts.vs6"), crlfLines({"[Meet]", "EventCount=-2", "Numsessions=-1"}));
    Meet meet;
    EXPECT_FALSE(meet.readMeet(folders.path("Counts.vs6")));
    EXPECT_EQ(meet.eventCount(), 0);
    EXPECT_EQ(meet.numsessions(), 1);
    ASSERT_EQ(ui.messages().size(), 1);
    // The two counts get different defaults, 0 events and 1 session, and both are named in one
    // message.
    for (const char *part : {"[Meet] EventCount=-2 could not be read; 0 is used",
                             "[Meet] Numsessions=-1 could not be read; 1 is used"})
        EXPECT_TRUE(ui.messages().first().contains(part)) << part << "\n" << ui.messages().first().toStdString();
}

// A number is the whole value as the program wrote it, never the digits at
// its start; a cut that is none is no cut. Each is named.
TEST(MeetVs6Reading, NumbersAreNeverCutToTheirFirstDigits)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("Cut.vs6"),
              crlfLines({"[Meet]", "EventCount= 2", "[Event 1]", "Distance= 100", "Minage=12abc",
                         "Maxage= 10", "SlowCut YDS= 35.5x", "FastCut YDS=nan", "SlowCut SCM= 35.555", "FastCut SCM= 105.5",
                         "SlowCut LCM= 10000", "FastCut LCM=-30", "[Event 2]", "SlowCut YDS= 75.5",
                         "FastCut YDS= 160", "SlowCut SCM= 1e2", "FastCut SCM=+5", "SlowCut LCM= 59.991",
                         "FastCut LCM= .001"}));
    Meet meet;
    EXPECT_FALSE(meet.readMeet(folders.path("Cut.vs6")));
    ASSERT_EQ(meet.eventCount(), 2);
    const auto event = meet.getEvent(1);
    // "12abc" gives 0, not the 12 at its start.
    EXPECT_EQ(event->minage(), 0);
    EXPECT_EQ(event->maxage(), 10);
    EXPECT_EQ(event->getSlowCut(1), 0.0f);
    EXPECT_EQ(event->getFastCut(1), 0.0f);
    EXPECT_EQ(event->getSlowCut(3), 35.56f); // in hundredths, as it is shown
    // 105.5 is accepted while 75.5 and 160 are refused as having seconds of 60 or more. So the
    // digits before the last two whole digits count minutes: 105.5 is 1:05.5, and 160 would be
    // 1:60.
    EXPECT_EQ(event->getFastCut(3), 105.5f);
    EXPECT_EQ(event->getSlowCut(2), 0.0f);
    EXPECT_EQ(event->getFastCut(2), 0.0f);
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    // 59.991 for event 2 is not in this list; it is read and rounded.
    for (const char *part : {"[Event 1] Minage=12abc could not be read; 0 is used",
                             "[Event 1] SlowCut YDS= 35.5x could not be read; no cut is used",
                             "[Event 1] FastCut YDS=nan could not be read; no cut is used",
                             "[Event 1] SlowCut LCM= 10000 could not be read; no cut is used",
                             "[Event 1] FastCut LCM=-30 could not be read; no cut is used",
                             // Seconds of 60 or more, an exponent, a sign: no swim's time.
                             "[Event 2] SlowCut YDS= 75.5 could not be read; no cut is used",
                             "[Event 2] FastCut YDS= 160 could not be read; no cut is used",
                             "[Event 2] SlowCut SCM= 1e2 could not be read; no cut is used",
                             "[Event 2] FastCut SCM=+5 could not be read; no cut is used",
                             "[Event 2] FastCut LCM= .001 could not be read; no cut is used"})
        EXPECT_TRUE(message.contains(part)) << part << "\n" << message.toStdString();
    const auto second = meet.getEvent(2);
    EXPECT_EQ(second->getSlowCut(2), 59.99f); // rounded once to the hundredth
    for (qint16 courseKey : {1, 3})
        EXPECT_EQ(second->getSlowCut(courseKey) + second->getFastCut(courseKey), 0.0f);
    // ".001" is refused, so event 2 keeps an LCM slow cut but no LCM fast cut.
    EXPECT_EQ(second->getFastCut(2), 0.0f);
}

TEST(MeetVs6Reading, EventDistancesNoSwimCanBeAreNamed)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    QStringList lines{"[Meet]", "EventCount=8"};
    const QStringList events{"0|Free", "75|Free", "50|IM", "30000|Back", "150|Free Relay", "200|Free",
                             "400|Medley Relay", "1|Diving"};
    // Each entry is "distance|stroke", split by section into the Distance and Stroke lines of
    // event n.
    for (int n = 1; n <= events.size(); ++n)
        lines << QStringLiteral("[Event %1]").arg(n) << "Distance=" + events[n - 1].section('|', 0, 0)
              << "Stroke=" + events[n - 1].section('|', 1);
    writeFile(folders.path("Odd.vs6"), crlfLines(lines));
    Meet meet;
    // Every value parses, so the read succeeds; the impossible distances are only reported.
    EXPECT_TRUE(meet.readMeet(folders.path("Odd.vs6"))) << "every value was read";
    ASSERT_EQ(meet.eventCount(), 8);
    // A flagged distance is still stored as read.
    EXPECT_EQ(meet.getEvent(2)->Distance(), 75);
    ASSERT_EQ(ui.messages().size(), 1);
    // Only events 1 to 5 are listed, in order. 200 Free, 400 Medley Relay and 1 Diving are
    // accepted as distances their stroke can have.
    EXPECT_EQ(ui.messages().first(),
              "These events of the meet file " + folders.path("Odd.vs6") +
                  " have a distance no swim or relay of their stroke can be; no result of them can be stored:\n"
                  "[Event 1] 0 Free\n[Event 2] 75 Free\n[Event 3] 50 IM\n[Event 4] 30000 Back\n[Event 5] 150 Free Relay");
}

TEST(MeetVs6Reading, GarbageAndOversizedFiles)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    QByteArray garbage;
    // 20000 bytes of a fixed pattern, i * 7919 mod 256, come before the [Meet] header. LF-only
    // line ends and a 100000-character line follow.
    for (int i = 0; i < 20000; ++i)
        garbage += char((i * 7919) % 256);
    garbage += "\n[Meet]\nEventCount=3\n" + QByteArray(100000, 'x') + "\n[Event 2]\nStroke=back";
    writeFile(folders.path("Garbage.vs6"), garbage);
    Meet meet;
    // The reader passes over the junk and still finds the count and event 2's lowercase stroke.
    EXPECT_TRUE(meet.readMeet(folders.path("Garbage.vs6")));
    ASSERT_EQ(meet.eventCount(), 3);
    EXPECT_EQ(meet.getEvent(2)->stroke(), "Back");

    // A file far beyond any meet is not read, and not written over.
    QByteArray huge = "[Meet]\r\nName=Huge\r\n" + QByteArray(Meet::largestFile, ';');
    writeFile(folders.path("Huge.vs6"), huge);
    Meet big;
    big.setMeetname("kept");
    EXPECT_FALSE(big.readMeet(folders.path("Huge.vs6")));
    EXPECT_TRUE(big.exists());
    // The refused read leaves the meet's earlier name and empty event list untouched.
    EXPECT_EQ(big.Meetname(), "kept");
    EXPECT_EQ(big.eventCount(), 0);
    // The file keeps its size, so nothing was written over it.
    EXPECT_EQ(readFile(folders.path("Huge.vs6")).size(), huge.size());
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().last().contains("Huge.vs6: it is larger than 32 MB, the largest file the program reads."))
        << ui.messages().last().toStdString();
}

// A course in small letters is that course; a course, sex or maximum age
// that is none is named and read as what it most plainly means, never as an
// event no swimmer fits; a session's sex that is none is for all, named.
TEST(MeetVs6Reading, CoursesSexesAndAgesAreReadAsTheFileMeans)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("Odd.vs6"),
              crlfLines({"[Meet]", "SeedCourse=lcm", "EventCount=3", "Numsessions= 2", "[Session 1]", "Sex=f",
                         "LastEvent= 1", "[Session 2]", "Sex=Girls", "LastEvent= 3", "[Event 1]", "Sex=Q", "Minage= 13",
                         "Maxage=200", "[Event 2]", "Sex=m", "Maxage= 12", "[Event 3]", "Sex=N", "Maxage= 120"}));
    Meet meet;
    EXPECT_FALSE(meet.readMeet(folders.path("Odd.vs6")));
    EXPECT_EQ(meet.course(), "LCM");
    EXPECT_EQ(meet.courseKey(), 2);
    ASSERT_EQ(meet.eventCount(), 3);
    EXPECT_EQ(meet.getEvent(1)->Sex(), "F");
    EXPECT_EQ(meet.getEvent(1)->minage(), 13);
    // 200 becomes 99 and is named, while event 3's 120 is kept.
    EXPECT_EQ(meet.getEvent(1)->maxage(), 99);
    EXPECT_EQ(meet.getEvent(2)->Sex(), "M");
    EXPECT_EQ(meet.getEvent(2)->maxage(), 12);
    EXPECT_EQ(meet.getEvent(3)->maxage(), 120);
    ASSERT_EQ(meet.numsessions(), 2);
    // Session 1's lowercase "f" becomes F without a message.
    EXPECT_EQ(meet.getSession(1)->Sex(), "F");
    EXPECT_EQ(meet.getSession(2)->Sex(), "N");
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    for (const char *part : {"[Event 1] Sex=Q could not be read; F is used", "[Event 1] Maxage=200 could not be read; 99 is used",
                             "[Session 2] Sex=Girls could not be read; N is used"})
        EXPECT_TRUE(message.contains(part)) << part << "\n" << message.toStdString();
    // Event 2's lowercase "m" is read as M and is not named.
    EXPECT_FALSE(message.contains("[Event 2]")) << message.toStdString();

    // Clearing the messages lets the next read be counted alone; the same meet object is read
    // again.
    ui.clear();
    writeFile(folders.path("None.vs6"), crlfLines({"[Meet]", "SeedCourse=XYZ", "EventCount=0"}));
    EXPECT_FALSE(meet.readMeet(folders.path("None.vs6")));
    EXPECT_EQ(meet.course(), "YDS");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("[Meet] SeedCourse=XYZ could not be read; YDS is used"))
        << ui.messages().first().toStdString();
}

// A file whose [Meet] lost its count lines reads the events and sessions it
// holds and names the lines; the next save keeps every one of them.
TEST(MeetVs6Reading, AFileWithoutItsCountLinesReadsTheSectionsThereAndSaysSo)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString path = folders.path("Lost.vs6");
    writeFile(path, crlfLines({"[Meet]", "Name=Lost", "[Session 1]", "Name=AM", "LastEvent= 1", "[Session 2]", "Name=PM",
                               "LastEvent= 2", "[Event 1]", "Distance= 50", "[Event 2]", "Distance= 200"}));
    Meet meet;
    // Every value parses, yet the read returns false because both count lines are missing.
    EXPECT_FALSE(meet.readMeet(path));
    ASSERT_EQ(meet.eventCount(), 2);
    EXPECT_EQ(meet.getEvent(2)->Distance(), 200);
    ASSERT_EQ(meet.numsessions(), 2);
    EXPECT_EQ(meet.sessionNames(2), "PM");
    ASSERT_EQ(ui.messages().size(), 1);
    for (const char *part : {"[Meet] has no EventCount line; the 2 [Event n] sections found are read",
                             "[Meet] has no Numsessions line; the 2 [Session n] sections found are read"})
        EXPECT_TRUE(ui.messages().first().contains(part)) << part << "\n" << ui.messages().first().toStdString();
    // On a failed save, the save error is printed with the assertion.
    ASSERT_TRUE(meet.saveMeet()) << meet.saveError().toStdString();
    // The save writes both counts from the sections that were found, along with the sections
    // themselves.
    expectKeys(path, {{"Meet", "EventCount", " 2"}, {"Meet", "Numsessions", " 2"}, {"Event 1", "Distance", " 50"},
                      {"Event 2", "Distance", " 200"}, {"Session 2", "Name", "PM"}});
}
