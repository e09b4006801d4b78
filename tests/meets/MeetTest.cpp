/*
 * Tests a meet held in memory: its defaults, adding, inserting and deleting events with
 * renumbering, position checks, course text and keys, age groups, sessions, and how file names and
 * meet folders are formed and saved. The two helpers build events from age pairs and read back
 * their names, checking the numbering on every read. Tests that touch the disk build a TestFolders
 * first and work under its folders, and Meet::meetsFolder() resolves inside them.
 */
#include "meets/Meet.h"
#include "foundation/Setupdata.h"
#include "platform/Folders.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/CurrencyTestAccess.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Adds one event of sex F, distance 50, per (minage, maxage) pair, in the order given. Every other
// Addevent argument is fixed, so only the ages tell the events apart.
void addEvents(Meet &meet, std::initializer_list<std::pair<qint16, qint16>> ages)
{
    for (const auto &[minage, maxage] : ages)
        meet.Addevent("F", minage, maxage, 50, 1, 0, 0, false);
}

// Walks positions 1 to eventCount(). Besides collecting each Name(), it checks that the event at
// position i carries eventnumber i, so every test that uses it also asserts the numbers run
// unbroken from 1.
QStringList namesOf(const Meet &meet)
{
    QStringList names;
    for (qint16 i = 1; i <= meet.eventCount(); ++i) {
        EXPECT_EQ(meet.getEvent(i)->eventnumber(), i);
        names << meet.getEvent(i)->Name();
    }
    return names;
}

} // namespace

// courseKey() is already 1 while course() is still empty; CourseSetters shows 1 is the key
// setCourse gives YDS. Prices are compared through toString(2), so "1.00" is the default at two
// decimals.
TEST(Meet, NewMeet)
{
    Meet meet;
    EXPECT_FALSE(meet.exists());
    EXPECT_EQ(meet.eventCount(), 0);
    EXPECT_EQ(meet.numsessions(), 0);
    EXPECT_EQ(meet.getPath(), "");
    EXPECT_EQ(meet.course(), "");
    EXPECT_EQ(meet.courseKey(), 1);
    EXPECT_EQ(meet.perSwimmerPrice().toString(2), "1.00");
    EXPECT_EQ(meet.distanceprice().toString(2), "5.00");
    EXPECT_EQ(meet.relayprice().toString(2), "4.00");
    EXPECT_EQ(meet.eventPrice().toString(2), "2.00");
}

TEST(Meet, AddeventFillsTheEventAndNamesItByNumber)
{
    Meet meet;
    // Addevent trims and shortens the sex text, so " male" becomes "M", and stroke code 4 reads
    // back as "Fly". The new event's name is its number with a leading blank, " 1". eventName
    // builds "M  11- 12  200 Fly" from sex, ages, distance and stroke. The cuts are stored under
    // course 1.
    meet.Addevent(" male", 11, 12, 200, 4, 150.5f, 140.25f, true);
    const auto event = meet.getEvent(1);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Sex(), "M");
    EXPECT_EQ(event->minage(), 11);
    EXPECT_EQ(event->maxage(), 12);
    EXPECT_EQ(event->Distance(), 200);
    EXPECT_EQ(event->stroke(), "Fly");
    EXPECT_EQ(event->getSlowCut(1), 150.5f);
    EXPECT_EQ(event->getFastCut(1), 140.25f);
    EXPECT_TRUE(event->final());
    EXPECT_EQ(event->eventnumber(), 1);
    EXPECT_EQ(event->Name(), " 1");
    EXPECT_EQ(meet.eventName(1), "M  11- 12  200 Fly");

    // Adding leaves the names of the events before as they were.
    event->setName("1A");
    addEvents(meet, {{0, 10}});
    EXPECT_EQ(namesOf(meet), QStringList({"1A", " 2"}));
}

// insertEvent renames every event to its new number, unlike Addevent: event 1's hand-set "1" comes
// back as " 1". Inserting at position 2 moves the old second event (maxage 10) to position 3.
TEST(Meet, InsertAndDeleteRenumber)
{
    Meet meet;
    addEvents(meet, {{0, 8}, {9, 10}, {11, 12}});
    meet.getEvent(1)->setName("1");
    auto inserted = std::make_shared<clsEvents>();
    inserted->setMinage(13);
    inserted->setMaxage(14);
    meet.insertEvent(2, inserted);
    EXPECT_EQ(namesOf(meet), QStringList({" 1", " 2", " 3", " 4"}));
    EXPECT_EQ(meet.getEvent(2), inserted);
    EXPECT_EQ(meet.getEvent(3)->maxage(), 10);

    // Position eventCount()+1 appends: with 4 events, position 5 is allowed.
    meet.insertEvent(5, std::make_shared<clsEvents>()); // after the last
    EXPECT_EQ(meet.eventCount(), 5);
    // Deleting position 1 moves the inserted event down to position 1 and updates its own
    // eventnumber, not just its name.
    meet.deleteEvent(1);
    EXPECT_EQ(namesOf(meet), QStringList({" 1", " 2", " 3", " 4"}));
    EXPECT_EQ(meet.getEvent(1), inserted);
    EXPECT_EQ(inserted->eventnumber(), 1);

    // Deleting the only event leaves an empty list without an error.
    Meet single;
    addEvents(single, {{0, 10}});
    single.deleteEvent(1);
    EXPECT_EQ(single.eventCount(), 0);
}

// Positions start at 1. eventName and getEvent answer empty or null for 0, negatives and positions
// past the end. Events, deleteEvent and the session accessors throw out_of_range instead.
// insertEvent accepts 1 to count+1 (1 to 3 here) and throws invalid_argument for a null event. The
// final count shows none of the failed calls changed the list.
TEST(Meet, PositionsOutsideTheList)
{
    Meet meet;
    addEvents(meet, {{0, 10}, {11, 12}});
    EXPECT_EQ(meet.eventName(0), "");
    EXPECT_EQ(meet.eventName(3), "");
    EXPECT_EQ(meet.getEvent(0), nullptr);
    EXPECT_EQ(meet.getEvent(3), nullptr);
    EXPECT_EQ(meet.getEvent(-1), nullptr);
    EXPECT_EQ(meet.Events(2)->maxage(), 12);
    EXPECT_THROW(meet.Events(0), std::out_of_range);
    EXPECT_THROW(meet.Events(3), std::out_of_range);
    EXPECT_THROW(meet.deleteEvent(3), std::out_of_range);
    EXPECT_THROW(meet.insertEvent(0, std::make_shared<clsEvents>()), std::out_of_range);
    EXPECT_THROW(meet.insertEvent(4, std::make_shared<clsEvents>()), std::out_of_range);
    EXPECT_THROW(meet.insertEvent(1, nullptr), std::invalid_argument);
    EXPECT_THROW(meet.getSession(1), std::out_of_range);
    EXPECT_THROW(meet.sessionNames(1), std::out_of_range);
    EXPECT_EQ(meet.eventCount(), 2);
}

TEST(Meet, CourseSetters)
{
    // setCourse matches case-sensitively: "S" and "SCM" give SCM key 3, "L" gives LCM key 2.
    // Anything else, lowercase "scm", the empty string and "meters" included, gives YDS key 1.
    struct Case { const char *text, *course; qint16 key; };
    const Case cases[] = {{"S", "SCM", 3}, {"SCM", "SCM", 3}, {"L", "LCM", 2}, {"Y", "YDS", 1},
                          {"scm", "YDS", 1}, {"", "YDS", 1}, {"meters", "YDS", 1}};
    for (const Case &c : cases) {
        Meet meet;
        meet.setCourse(c.text);
        EXPECT_EQ(meet.course(), c.course) << c.text;
        EXPECT_EQ(meet.courseKey(), c.key) << c.text;
    }
    Meet meet;
    meet.setCourseKey(3);
    EXPECT_EQ(meet.course(), "SCM");
    // After key 3, keys 4 and 0 still leave course() reading SCM. Only key 2 changes it.
    meet.setCourseKey(4);
    EXPECT_EQ(meet.course(), "SCM");
    meet.setCourseKey(0);
    EXPECT_EQ(meet.course(), "SCM");
    meet.setCourseKey(2);
    EXPECT_EQ(meet.course(), "LCM");
    EXPECT_EQ(meet.courseKey(), 2);
}

// Sex does not split a group: event 2 turned to M adds none, leaving three age ranges from five
// events. AgeString writes a minimum of 0 as "&U" after the maximum and a maximum of 99 as "/O"
// after the minimum.
TEST(Meet, AgeGroupsOfTheEvents)
{
    Meet meet;
    addEvents(meet, {{0, 10}, {0, 10}, {11, 12}, {0, 10}, {13, 99}});
    meet.getEvent(2)->setSex("M");
    auto groups = meet.findAgeGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].AgeString(), " 10&U");
    EXPECT_EQ(groups[1].AgeString(), " 11- 12");
    EXPECT_EQ(groups[2].AgeString(), " 13/O");
    // Deleting position 3 (11-12) shifts 13-99 from position 5 to 4. The second delete removes it,
    // leaving only 0-10 events.
    meet.deleteEvent(3);
    meet.deleteEvent(4);
    groups = meet.findAgeGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].minage(), 0);
    EXPECT_EQ(groups[0].maxage(), 10);
    // Equal minimum and maximum age give the single-age form " 8 yr old".
    EXPECT_EQ(meet.AgeStr(8, 8), " 8 yr old");
}

TEST(Meet, Sessions)
{
    Meet meet;
    auto first = std::make_shared<clsSession>();
    first->setSessionName("Saturday");
    first->setLastEvent(12);
    first->setSex(" f ");
    auto second = std::make_shared<clsSession>();
    second->setSessionName("Sunday");
    second->setLastEvent(24);
    // setSessions drops null entries: three given, two counted, and "Sunday" becomes session 2.
    // The sex " f " is trimmed and uppercased to "F".
    meet.setSessions({first, nullptr, second});
    EXPECT_EQ(meet.numsessions(), 2);
    EXPECT_EQ(meet.sessionNames(1), "Saturday");
    EXPECT_EQ(meet.lastEvent(2), 24);
    EXPECT_EQ(meet.getSession(1)->Sex(), "F");
    // The meet shares the caller's sessions.
    first->setLastEvent(10);
    EXPECT_EQ(meet.lastEvent(1), 10);
}

// setFilename is string work only: the extension ".vs4" is added to the given path, rootName is
// its last part, and getPath is its folder with a trailing slash.
TEST(Meet, FileNames)
{
    Meet meet;
    meet.setFilename("/club/meets/Spring/Spring");
    EXPECT_EQ(meet.getFile().getFile(), "/club/meets/Spring/Spring.vs4");
    EXPECT_EQ(meet.getFile().rootName(), "Spring");
    EXPECT_EQ(meet.getPath(), "/club/meets/Spring/");
    EXPECT_FALSE(QDir("/club").exists()); // setFilename makes no folder
}

// resetFilename creates a folder named for the new root beside the old meet's folder and points
// the meet at Fall/Fall.vs4 inside it.
TEST(Meet, ResetFilenameMakesAFolderBesideTheOldOne)
{
    TestFolders folders;
    const QString working = QDir::currentPath();
    const QString meets = folders.data() + "/Meets";
    QDir().mkpath(meets + "/Spring");
    Meet meet;
    meet.setFilename(meets + "/Spring/Spring");
    meet.resetFilename("Fall");
    EXPECT_TRUE(QFileInfo(meets + "/Fall").isDir());
    EXPECT_EQ(meet.getFile().getFile(), meets + "/Fall/Fall.vs4");
    EXPECT_EQ(QDir::currentPath(), working); // the process's working folder is not the meet's

    // The first save writes Fall.vs6 only; no .vs4 is created where none existed.
    addEvents(meet, {{0, 10}});
    ASSERT_TRUE(meet.saveMeet());
    EXPECT_TRUE(QFileInfo::exists(meets + "/Fall/Fall.vs6"));
    EXPECT_FALSE(QFileInfo::exists(meets + "/Fall/Fall.vs4"));
}

TEST(Meet, ResetFilenameOfANewMeetUsesTheMeetsFolder)
{
    TestFolders folders;
    // The meets folder of the settings, in the user's data folder, made on use.
    const QString meets = Meet::meetsFolder();
    // Without its trailing "/": a meet folder joined to it has one.
    EXPECT_EQ(meets + "/", Folders::normalize(Setupdata().getMeetsPath()));
    EXPECT_EQ(meets, folders.data() + "/Meets");
    EXPECT_TRUE(QFileInfo(meets).isDir());
    Meet meet;
    meet.resetFilename("Winter");
    EXPECT_TRUE(QFileInfo(meets + "/Winter").isDir());
    EXPECT_EQ(meet.getFile().getFile(), meets + "/Winter/Winter.vs4");
    EXPECT_FALSE(QFileInfo::exists(folders.program() + "/Meets"));

    // An existing folder of that name is used as it is.
    writeFile(meets + "/Winter/keep.txt", "x");
    Meet again;
    again.resetFilename("Winter");
    EXPECT_TRUE(QFileInfo::exists(meets + "/Winter/keep.txt"));

    // A meet file without a parent folder to go beside changes no name.
    Meet rootless;
    rootless.setFilename("/Spring");
    rootless.resetFilename("Fall");
    EXPECT_EQ(rootless.getFile().getFile(), "/Spring.vs4");
}

// Prices set before the meet has a file outlive setFilename and saveMeet. The .vs6 line holds
// "eventPrice= 3.5", written with a leading blank and no trailing zero, unlike the two decimals of
// toString(2).
TEST(Meet, PricesBeforeTheMeetHasAFileAreKeptAndSaved)
{
    TestFolders folders;
    Meet meet;
    meet.setEventPrice(*CurrencyTestAccess::fromString("3.5"));
    EXPECT_EQ(meet.eventPrice().toString(2), "3.50");
    meet.setFilename(folders.path("Spring"));
    EXPECT_EQ(meet.eventPrice().toString(2), "3.50");
    EXPECT_EQ(meet.relayprice().toString(2), "4.00");
    ASSERT_TRUE(meet.saveMeet());
    EXPECT_EQ(meet.eventPrice().toString(2), "3.50");
    EXPECT_TRUE(readFile(folders.path("Spring.vs6")).contains("eventPrice= 3.5\r\n"));
}
