/*
 * Tests MeetEntryBuild, which fills a clsEntries from the database for the chosen squads, and
 * whose saveEntries writes one file per squad into the meet folder. Options go in through
 * setOptions before buildEntries. buildEntries returns the problems it met and reports each
 * swimmer through the setProgress callback. On a later build a saved squad file is read in place
 * of the database unless replacePrevious is set, so the order of build, save and build matters.
 * Kids, events and swims come from the EntryClub helpers.
 */
#include "EntryClub.h"

#include "entries/MeetEntryBuild.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"

#include <QFile>

namespace {

class MeetEntryBuildTest : public EntryClub
{
protected:
    // Runs a build over Gold and Silver and returns the last names in entry order, counting from 1
    // because clsEntries numbers its swimmers from 1.
    QStringList namesBuilt(MeetEntryBuild &build)
    {
        build.buildEntries(squads);
        QStringList names;
        for (int i = 1; i <= entries.count(); ++i)
            names << entries.getSwimmer(i).LastName();
        return names;
    }
    // A build of swims since the usual date, ages at the usual age date, NT allowed.
    MeetEntryOptions usualOptions() const
    {
        MeetEntryOptions options;
        options.allowNT = true;
        options.sinceDate = since;
        options.ageDate = ageDate;
        return options;
    }
    clsEntries entries;
    // Squad names with their keys. addKid's last argument is the squad key, so 1 is Gold and 2 is
    // Silver, as the SquadKey lines in the Gold file below show.
    const std::vector<ChosenSquad> squads = {{"Gold", 1}, {"Silver", 2}};
};

} // namespace

TEST_F(MeetEntryBuildTest, EditPreviousReadsSavedSquadsAndBuildsTheRest)
{
    addEvent("N", 0, 100, 50, 1);
    addKid("Ann", "Lee", "F", QDate(2014, 5, 1), 1);
    addKid("Bea", "Fox", "F", QDate(2014, 8, 8), 1);
    addKid("Cal", "Roe", "M", QDate(2015, 3, 3), 2);
    const qint32 gone = addKid("Dee", "Ames", "F", QDate(2013, 1, 1), 2);
    // Dee is made inactive, so the build leaves her out even though Silver holds her.
    db.execute("UPDATE Kids SET Active = 0 WHERE KidKey = ?", {gone});
    MeetEntryBuild build(db, meet, entries);
    MeetEntryOptions options = usualOptions();
    build.setOptions(options);
    QStringList told;
    build.setProgress([&](const QString &text) { told << text; });

    // Progress names each built swimmer as first and last name, in the same order as the entries.
    EXPECT_EQ(namesBuilt(build), QStringList({"Fox", "Lee", "Roe"}));
    EXPECT_EQ(told, QStringList({"Bea Fox", "Ann Lee", "Cal Roe"}));
    // Scratching Lee's first event goes into the saved Gold file, so the rebuild below can show
    // that the scratch survived.
    entries.getSwimmer(2).setScratch(1, true);
    EXPECT_TRUE(build.saveEntries().isEmpty());
    ASSERT_TRUE(QFile::exists(meetFolder + "Gold.ini"));

    // A swimmer who joined Gold since is not built: Gold comes from its file.
    addKid("Eve", "Bay", "F", QDate(2014, 2, 2), 1);
    told.clear();
    // Without replacePrevious, Gold.ini is read instead of the database, so Bay stays out and Lee
    // (swimmer 2) keeps the scratch.
    EXPECT_EQ(namesBuilt(build), QStringList({"Fox", "Lee", "Roe"}));
    EXPECT_TRUE(told.contains("Reading: Gold"));
    EXPECT_TRUE(entries.getSwimmer(2).getEntry(1).isScratched());

    // replacePrevious rebuilds Gold from the database. Bay appears, the old Gold.ini is removed
    // and the scratch is gone. A second build gives the same list, because nothing was saved in
    // between.
    options.replacePrevious = true;
    build.setOptions(options);
    EXPECT_EQ(namesBuilt(build), QStringList({"Bay", "Fox", "Lee", "Roe"}));
    EXPECT_FALSE(QFile::exists(meetFolder + "Gold.ini"));
    EXPECT_EQ(namesBuilt(build), QStringList({"Bay", "Fox", "Lee", "Roe"}));
    EXPECT_FALSE(entries.getSwimmer(3).getEntry(1).isScratched());
}

TEST_F(MeetEntryBuildTest, SaveSaysWhichFilesCouldNotBeWritten)
{
    addKid("Ann", "Lee", "F", QDate(2014, 5, 1), 1);
    MeetEntryBuild build(db, meet, entries);
    MeetEntryOptions options;
    options.sinceDate = since;
    options.ageDate = ageDate;
    build.setOptions(options);
    build.buildEntries(squads);
    // Moving the meet's file name under a path the save cannot write to makes both squads fail, so
    // there is one message per squad.
    meet.setFilename(folders.path("gone/Summer"));
    const QStringList failed = build.saveEntries();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed.first().startsWith("Could not write ")) << failed.first().toStdString();
}

TEST_F(MeetEntryBuildTest, StrokeTimeTableMadeOnce)
{
    MeetEntryBuild::createStrokeTimeTable(db);
    db.execute("INSERT INTO tmpStrokeTime (kidkey, strokeKey, Distance, SwimTime, Meetkey) VALUES (1, 2, 50, 30.5, 4)");
    // A row inserted between the two calls must survive the second call, so creating a table that
    // already exists keeps it and its rows.
    MeetEntryBuild::createStrokeTimeTable(db);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tmpStrokeTime").toInt(), 1);
    // The table has one column more than the five named in the insert.
    EXPECT_EQ(db.tableDef("tmpStrokeTime").fields.size(), 6);
}

TEST_F(MeetEntryBuildTest, SaveKeepsASwimmerItCouldNotRead)
{
    addEvent("N", 0, 100, 50, 1);
    const qint32 ann = addKid("Ann", "Lee", "F", QDate(2014, 5, 1), 1);
    // This section has no last name and a birthday that is not a date, so the build cannot read
    // it. The save must still keep its text.
    const QByteArray unread = "[Swimmer 2]\r\nNickName=Bea\r\nKidkey= 99\r\nSquadKey= 1\r\nBirthday=soon\r\n";
    writeFile(meetFolder + "Gold.ini", "[Meet]\r\nEntryCount= 2\r\n[Swimmer 1]\r\nNickName=Ann\r\nLastName=Lee\r\nKidkey= "
                                           + QByteArray::number(ann) + "\r\nSquadKey= 1\r\nEventCount= 2\r\n"
                                           "Event 1= 1,  40,  0, OK\r\nEvent 2= 7,  50,  0, OK\r\n" + unread);
    MeetEntryBuild build(db, meet, entries);
    MeetEntryOptions options;
    options.sinceDate = since;
    options.ageDate = ageDate;
    build.setOptions(options);
    const QStringList problems = build.buildEntries(squads);
    EXPECT_EQ(problems.size(), 2) << problems.join("\n").toStdString();
    ASSERT_EQ(entries.count(), 1);
    EXPECT_EQ(entries.getSwimmer(1).entryCount(), 1);
    EXPECT_TRUE(build.saveEntries().isEmpty());
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    // The read swimmer is written back with a Course line added, followed by the unread swimmer's
    // text unchanged, and EntryCount still counts both.
    EXPECT_TRUE(text.contains("Event 1= 1,  40,  0, OK\r\nCourse 1=YDS\r\n[Swimmer 2]\r\nNickName=Bea\r\nKidkey= 99\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("EntryCount= 2\r\n"));
}

// A factor missing for many swimmers is said once, naming them all.
TEST_F(MeetEntryBuildTest, AMissingConversionFactorIsNamedOnceWithItsSwimmers)
{
    // These two distance events lack conversion factors, so the long-course swims offered for them
    // are set aside.
    addEvent("F", 0, 99, 500, 1);
    addEvent("F", 0, 99, 1000, 1);
    const qint32 ann = addKid("Ann", "Lee", "F", QDate(2012, 5, 1), 1);
    const qint32 bea = addKid("Bea", "Fox", "F", QDate(2012, 8, 8), 2);
    for (const qint32 kid : {ann, bea}) {
        // Each kid gets a 400 and an 800 swim at the long-course meet, the distances that stand in
        // for the 500 and 1000 yd events.
        addSwim(kid, longMeet, 1, 400, 500.0f, 2);
        addSwim(kid, longMeet, 1, 800, 1000.0f, 2);
    }
    MeetEntryBuild build(db, meet, entries);
    MeetEntryOptions options;
    options.convert = true;
    options.sinceDate = since;
    options.ageDate = ageDate;
    build.setOptions(options);
    // Each missing factor gives a single problem that names both swimmers, rather than one problem
    // per swimmer.
    EXPECT_EQ(build.buildEntries(squads),
              QStringList({"No conversion factor for F LCM 1000 Free to YDS: the times of Bea Fox, Ann Lee were not used",
                           "No conversion factor for F LCM 500 Free to YDS: the times of Bea Fox, Ann Lee were not used"}));
}

// Swimmers without a birthday (none, or the 1-1-1900 an import stores) are
// given no age: named in the build's problems, entered only where every age
// swims whatever the senior minimum age (it asks for an age), and a
// candidate for the same relays by the same rule: open ones, no age group's.
TEST_F(MeetEntryBuildTest, SwimmersWithoutABirthdayAreNamedAndEnteredInNoAgeGroup)
{
    addEvent("F", 0, 8, 50, 1);
    const qint16 nineTen = addEvent("F", 9, 10, 50, 1)->eventnumber();
    const qint16 open = addEvent("F", 0, 99, 50, 2)->eventnumber();
    const Meet::EventPtr overRelay = addEvent("F", 15, 99, 200, 6);
    const Meet::EventPtr youngRelay = addEvent("F", 0, 8, 200, 6);
    const Meet::EventPtr openRelay = addEvent("F", 0, 99, 200, 6);
    addKid("Ann", "Lee", "F", QDate(2014, 5, 1), 1);
    addKid("Nia", "Noor", "F", QDate(), 1);
    addKid("Zed", "Vale", "F", QDate(1900, 1, 1), 1);
    struct Expected
    {
        QString name;
        bool hasAge;
        QList<qint16> events;
    };
    // The build runs once with no senior minimum age and once with 15. Only Lee's open entry
    // depends on this.
    for (const qint16 seniorAge : {qint16(0), qint16(15)}) {
        SCOPED_TRACE(seniorAge);
        entries.clear();
        MeetEntryBuild build(db, meet, entries);
        MeetEntryOptions options = usualOptions();
        options.minageSenior = seniorAge;
        build.setOptions(options);
        const QStringList problems = build.buildEntries(squads);
        EXPECT_TRUE(problems.contains("No birthday is stored for Nia Noor, Zed Vale: entered in no age-group event "
                                      "and on no age-group relay, only where every age swims (the senior minimum age "
                                      "asks for an age), until the swimmer's birthday is entered."))
            << problems.join("\n").toStdString();
        // With a senior minimum age of 15, Lee, who is entered in the 9-10 event, no longer gets
        // the open event. The swimmers without a birthday get the open event either way.
        const QList<qint16> leeEvents = seniorAge == 0 ? QList<qint16>{nineTen, open} : QList<qint16>{nineTen};
        for (const Expected &expected : {Expected{"Lee", true, leeEvents}, Expected{"Noor", false, {open}},
                                         Expected{"Vale", false, {open}}}) {
            SCOPED_TRACE(expected.name.toStdString());
            Swimmer *swimmer = nullptr;
            for (int i = 1; i <= entries.count(); ++i)
                if (entries.getSwimmer(i).LastName() == expected.name)
                    swimmer = &entries.getSwimmer(i);
            ASSERT_NE(swimmer, nullptr);
            EXPECT_EQ(swimmer->hasAge(), expected.hasAge);
            QList<qint16> entered;
            for (int e = 1; e <= swimmer->entryCount(); ++e)
                entered << swimmer->getEntry(e).Eventnum();
            EXPECT_EQ(entered, expected.events);
            // None of the three matches the 0-8 or the 15-and-over relay: Lee because of her age,
            // the others because they have no age. All three match the open relay.
            EXPECT_FALSE(swimmer->matchAgeSex(*youngRelay));
            EXPECT_FALSE(swimmer->matchAgeSex(*overRelay));
            EXPECT_TRUE(swimmer->matchAgeSex(*openRelay));
        }
    }
}
