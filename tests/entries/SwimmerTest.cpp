/*
 * Tests how a Swimmer built from a kid's database record and a meet gets its age, identity, best
 * times and entries. It covers age at the age date or from class years, best times of the meet's
 * course from swims after the since date, entry in the events whose sex and age fit, entry edits
 * and the grid cells they show, the fee counts an AgeGroup takes from a swimmer, and entry times
 * converted from other courses with the club's factors. Every builder here calls setKid after the
 * other setters.
 */
#include "EntryClub.h"

#include "entries/Conversions.h"
#include "entries/Swimmer.h"
#include "foundation/Setupdata.h"
#include "meets/AgeGroup.h"

namespace {

class SwimmerTest : public EntryClub
{
protected:
    // allowNT goes to setMeet and minageSenior to setMinageSenior, conversion is turned off, and
    // an invalid from leaves the fixture's since date.
    std::unique_ptr<Swimmer> build(qint32 kidKey, bool allowNT = false, qint16 minageSenior = 0, QDate from = {})
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, allowNT);
        swimmer->setMinageSenior(minageSenior);
        swimmer->setConvert(false, false, nullptr);
        swimmer->setKid(kidKey, from.isValid() ? from : since, ageDate);
        return swimmer;
    }
    // Gives the event numbers of the entries in entry order, 1 to entryCount.
    static std::vector<qint16> enteredEvents(Swimmer &swimmer)
    {
        std::vector<qint16> numbers;
        for (int i = 1; i <= swimmer.entryCount(); ++i)
            numbers.push_back(swimmer.getEntry(i).Eventnum());
        return numbers;
    }
};

} // namespace

TEST_F(SwimmerTest, AgeAtTheAgeDateAndClassYears)
{
    struct Case { QDate birthday; QDate ageDate; qint16 age; };
    const Case cases[] = {
        {{2000, 6, 15}, {2010, 6, 14}, 9}, {{2000, 6, 15}, {2010, 6, 15}, 10}, {{2000, 2, 29}, {2010, 3, 1}, 10}};
    for (const Case &c : cases) {
        const qint32 key = addKid("Ann", "Lee", "F", c.birthday);
        Swimmer swimmer;
        swimmer.setDB(db);
        swimmer.setMeet(meet, true);
        swimmer.setKid(key, since, c.ageDate);
        EXPECT_EQ(swimmer.getAge(), c.age) << c.birthday.toString().toStdString();
    }
    // With class years on, the stored 1900-01-03 gives Jo age 3. Kim, born in 2008 and with a
    // swim, comes out as 1.
    Setupdata().setUseClassYear(true);
    const qint32 junior = addKid("Jo", "Ray", "F", QDate(1900, 1, 3));
    const qint32 real = addKid("Kim", "Ray", "F", QDate(2008, 5, 5));
    addSwim(real, yardsMeet, 1, 50, 30.0f, 1);
    EXPECT_EQ(build(junior)->getAge(), 3);
    EXPECT_EQ(build(real)->getAge(), 1);
}

TEST_F(SwimmerTest, IdentityAndBestTimesInTheMeetCourse)
{
    // The meet is long course, so only long-course swims count as best times.
    meet.setCourse("LCM");
    const qint32 swimmerKey = addKid("Mary", "O'Brien", "F", QDate(2012, 3, 3), 1, "Molly");
    addSwim(swimmerKey, longMeet, 1, 25, 15.5f, 2);
    // Of the two long-course 25 frees, the faster, 14.9, is kept. The 12.0 yards swim does not
    // count.
    addSwim(swimmerKey, longMeet, 1, 25, 14.9f, 2);
    addSwim(swimmerKey, yardsMeet, 1, 25, 12.0f, 1);
    addSwim(swimmerKey, yardsMeet, 1, 50, 28.0f, 1);
    addSwim(swimmerKey, longMeet, 4, 50, 35.0f, 2);
    addSwim(swimmerKey, oldMeet, 4, 100, 110.0f, 2);     // on the since date itself: does not count
    addSwim(swimmerKey, longMeet, 2, 100, 10000.0f, 2);  // NT is no swim
    const auto swimmer = build(swimmerKey, false, 0, QDate(2023, 12, 31));
    EXPECT_EQ(swimmer->Nickname(), "Molly");
    EXPECT_EQ(swimmer->LastName(), "O'Brien");
    EXPECT_EQ(swimmer->Initial(), "Q");
    EXPECT_TRUE(swimmer->isAttached());
    EXPECT_FLOAT_EQ(swimmer->getBestTime(1, 25), 14.9f);
    EXPECT_FLOAT_EQ(swimmer->getBestTime(1, 50), 10000);  // yards only
    EXPECT_FLOAT_EQ(swimmer->getBestTime(4, 50), 35.0f);
    EXPECT_FLOAT_EQ(swimmer->getBestTime(4, 100), 10000);
    EXPECT_FLOAT_EQ(swimmer->getBestTime(2, 100), 10000);
    // Stroke 5 and the 400 were never swum, so they give 10000, the value for no time.
    EXPECT_FLOAT_EQ(swimmer->getBestTime(5, 100), 10000);
    EXPECT_FLOAT_EQ(swimmer->getBestTime(1, 400), 10000);
    EXPECT_EQ(swimmer->bestTimes(1).size(), 4u);
    EXPECT_EQ(swimmer->getID(), "IDMARY");

    // Without swims after the since date: identity from the swimmer record, no best times.
    const auto later = build(swimmerKey, false, 0, QDate(2024, 12, 1));
    EXPECT_EQ(later->Initial(), "Q");
    EXPECT_TRUE(later->bestTimes(1).empty());
    EXPECT_FLOAT_EQ(later->getBestTime(1, 25), 10000);
    // An unknown kid key makes setKid throw.
    EXPECT_THROW(build(9999), std::runtime_error);
}

TEST_F(SwimmerTest, EligibilityBySexAgeAndSeniorMinimum)
{
    addEvent("F", 0, 10, 50, 1);    // 1: 10 & under girls
    addEvent("F", 11, 12, 50, 1);   // 2
    addEvent("N", 11, 12, 50, 2);   // 3: mixed
    addEvent("U", 11, 12, 50, 3);   // 4
    addEvent("M", 11, 12, 50, 4);   // 5: boys
    addEvent("F", 11, 12, 200, 6);  // 6: relay
    addEvent("F", 0, 99, 100, 1);   // 7: senior
    addEvent("F", 11, 99, 100, 2);  // 8: 11 & over
    addEvent("F", 13, 14, 100, 3);  // 9
    const qint32 girl = addKid("Ann", "Lee", "F", QDate(2012, 5, 1)); // 12 at the age date
    // Ann, 12, is entered in 2, 3 and 4 (girls', mixed and U 11-12), 7 and 8. She is not entered
    // in 1 (10 and under), 5 (boys), 6 (relay) or 9 (13-14). A senior minimum of 15 drops 7, the
    // 0-99 event.
    EXPECT_EQ(enteredEvents(*build(girl, true)), (std::vector<qint16>{2, 3, 4, 7, 8}));
    EXPECT_EQ(enteredEvents(*build(girl, true, 15)), (std::vector<qint16>{2, 3, 4, 8}));
    const auto swimmer = build(girl, true, 15);
    std::vector<qint16> own;
    // getEvents lists only events of her own sex, and it includes 7 even though the minimum kept
    // her out of it.
    for (const auto &event : swimmer->getEvents())
        own.push_back(event->eventnumber());
    EXPECT_EQ(own, (std::vector<qint16>{2, 7, 8})); // own sex only, senior whatever the minimum
    // Scratching entry 1 (event 2) does not make event 2 unentered, so only 7, never entered, is
    // left.
    swimmer->setScratch(1, true);
    own.clear();
    for (const auto &event : swimmer->getUnenteredEvents())
        own.push_back(event->eventnumber());
    EXPECT_EQ(own, (std::vector<qint16>{7}));

    // Relay candidates.
    struct Case { const char *sex; qint16 minage, maxage; bool matches; };
    // A relay fits when its sex is hers or N and its age range holds 12.
    const Case cases[] = {{"N", 11, 12, true}, {"U", 11, 12, false}, {"M", 11, 12, false}, {"F", 0, 99, true},
                          {"F", 13, 99, false}, {"F", 9, 99, true}, {"F", 13, 14, false}};
    for (const Case &c : cases) {
        clsEvents event;
        event.setSex(c.sex);
        event.setMinage(c.minage);
        event.setMaxage(c.maxage);
        EXPECT_EQ(swimmer->matchAgeSex(event), c.matches) << c.sex << c.minage << "-" << c.maxage;
    }
}

TEST_F(SwimmerTest, EntryEditsAndGrid)
{
    // Event 1 has a slow cut of 40.00, shown in brackets. The others have none and show (NT).
    addEvent("F", 0, 99, 50, 1, 40.0f);
    addEvent("F", 0, 99, 1650, 1);
    addEvent("F", 0, 99, 50, 1);
    const qint32 girl = addKid("Ann", "Lee", "F", QDate(2012, 5, 1));
    addSwim(girl, yardsMeet, 1, 50, 30.5f, 1);
    const auto swimmer = build(girl, true);
    ASSERT_EQ(swimmer->entryCount(), 3);
    // Entry 1 keeps the meet its time came from. Entry 2, the 1650, has no swim and meet key 0.
    EXPECT_EQ(swimmer->getEntry(1).getMeetKey(), yardsMeet);
    EXPECT_EQ(swimmer->getEntry(2).getMeetKey(), 0);
    // compScratch and compBonus take entry numbers from 1. The 0 changes nothing, 2 scratches the
    // 1650 and 3 makes the last 50 a bonus, as the grid shows below.
    swimmer->compScratch(0);
    swimmer->compBonus(0);
    swimmer->compScratch(2);
    swimmer->compBonus(3);
    // setSeed turns typed minutes and seconds into the stored form, so 1:05.32 becomes 105.32.
    swimmer->setSeed(1, "1:05.32");
    EXPECT_FLOAT_EQ(swimmer->getEntry(1).getTime(), 105.32f);
    // Entries are numbered 1 to 3, so 4 and 0 throw.
    EXPECT_THROW(swimmer->getEntry(4), std::out_of_range);
    EXPECT_THROW(swimmer->setScratch(0, true), std::out_of_range);

    kidEntry *entry = nullptr;
    EXPECT_FALSE(swimmer->isInEvent(9, entry));
    EXPECT_TRUE(swimmer->isInEvent(3, entry));
    EXPECT_EQ(entry, &swimmer->getEntry(3));

    // Grid rows are numbered from 0, so row 0 is entry 1. Event number and distance carry a
    // leading blank, the course shows as its key, and sc and bonus stay blank unless set.
    const QStringList row0{" 1", " 50", "Free", "1:05.32", "1", " ", " ", "(40.00)"};
    const QStringList row1{" 2", " 1650", "Free", "NT", "1", "X", " ", "(NT)"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(swimmer->cellValue(0, column), row0[column]) << column;
        EXPECT_EQ(swimmer->cellValue(1, column), row1[column]) << column;
    }
    EXPECT_EQ(swimmer->cellValue(2, 6), "B");
    // Row 3 is past the last entry and gives empty text.
    EXPECT_EQ(swimmer->cellValue(3, 0), "");
}

TEST_F(SwimmerTest, FeeCountersCountEachSwimmerAndSwimOnce)
{
    addEvent("F", 0, 99, 50, 1);
    addEvent("F", 0, 99, 100, 2);
    addEvent("F", 0, 99, 1650, 1);
    addEvent("F", 0, 99, 500, 1);
    const qint32 girl = addKid("Ann", "Lee", "F", QDate(2012, 5, 1));
    const auto swimmer = build(girl, true);
    // Scratching entry 2, the 100 back, leaves the 50, the 1650 and the 500 to count.
    swimmer->setScratch(2, true);
    AgeGroup first;
    AgeGroup second;
    first.Incr(*swimmer);
    second.Incr(*swimmer);
    EXPECT_EQ(first.getCount("F"), 1);
    // The 1650 counts as a distance swim, not an event, so the 50 and the 500 make 2 events and
    // the 1650 makes one distance.
    EXPECT_EQ(first.getEventCount("F"), 2);  // the 50 and the 500
    EXPECT_EQ(first.getDistanceCount("F"), 1);
    for (const char *sex : {"M", "N", "U"})
        EXPECT_EQ(first.getCount(sex) + first.getEventCount(sex) + first.getDistanceCount(sex), 0) << sex;
    // The swimmer was counted already by first, so nothing is added to second.
    EXPECT_EQ(second.getCount("F") + second.getEventCount("F") + second.getDistanceCount("F"), 0);
    first.clear();
    EXPECT_EQ(first.getCount("F"), 0);

    const qint32 unknown = addKid("Pat", "Lee", "U", QDate(2012, 5, 1));
    AgeGroup group;
    group.Incr(*build(unknown, true));
    // A swimmer of sex U is not counted under U.
    EXPECT_EQ(group.getCount("U"), 0);
}

TEST_F(SwimmerTest, EntryTimesFromOtherCoursesWithTheClubsFactors)
{
    addEvent("F", 0, 99, 100, 1, 120.0f);  // 100 free, slow cut 1:20.00 yards
    addEvent("F", 0, 99, 500, 1);
    const qint32 girl = addKid("Ann", "Lee", "F", QDate(2012, 5, 1));
    addSwim(girl, longMeet, 1, 100, 105.0f, 2);       // 1:05.00 long course
    addSwim(girl, shortMetresMeet, 1, 100, 110.0f, 3); // 1:10.00 short-course metres
    addSwim(girl, longMeet, 1, 400, 500.0f, 2);
    // Conversion is on here, NT entries are not allowed, and setKid comes after the factors are
    // given.
    const auto entered = [&](const Conversions &conversions) {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, false);
        swimmer->setConvert(true, false, &conversions);
        swimmer->setKid(girl, since, ageDate);
        return swimmer;
    };

    // No factors kept: every factor is 1, so the faster course wins unchanged,
    // converted all the same: a time of the meet's course.
    Conversions defaults;
    defaults.read_conversions();
    auto swimmer = entered(defaults);
    ASSERT_EQ(swimmer->entryCount(), 1);
    // With factors of 1, the long-course 1:05.00 (105) beats 1:10.00 and is entered as it is. It
    // carries the yards course key and the long-course meet it was swum at.
    EXPECT_FLOAT_EQ(swimmer->getEntry(1).getTime(), 105.0f);
    EXPECT_EQ(swimmer->getEntry(1).getCourseKey(), 1);
    EXPECT_EQ(swimmer->getEntry(1).getMeetKey(), longMeet);
    // The 500 has no factor: said, not entered with a 400 m time.
    EXPECT_EQ(swimmer->conversionProblems(),
              QStringList{"No conversion factor for F LCM 500 Free to YDS: the time of Ann Lee was not used"});

    // Factors read from the club's settings are 1.2 for long-course and 0.9 for
    // short-course-metres 100 free.
    writeLedra("[F LCM]\r\n100 Free= 1.2\r\n[F SCM]\r\n100 Free= 0.9\r\n");
    Conversions settings;
    settings.read_conversions();
    swimmer = entered(settings);
    // 65 s x 1.2 = 78 s (1:18.00); 70 s x 0.9 = 63 s (1:03.00) is faster,
    // a time of the meet's course now.
    EXPECT_FLOAT_EQ(swimmer->getEntry(1).getTime(), 103.0f);
    EXPECT_EQ(swimmer->getEntry(1).getCourseKey(), 1);
    // The entry keeps the meet of the winning swim, now the short-course-metres one.
    EXPECT_EQ(swimmer->getEntry(1).getMeetKey(), shortMetresMeet);

    writeFile(folders.path("slow.cnv"), "[F LCM]\r\n100 Free= 1.3\r\n[F SCM]\r\n100 Free= 1.3\r\n");
    Conversions file;
    // The factors here come from a file read by path, not from the settings.
    file.read_conversionsFile(folders.path("slow.cnv"));
    swimmer = entered(file);
    // 65 s x 1.3 = 84.5 s, slower than the cut: not entered.
    EXPECT_EQ(swimmer->entryCount(), 0);
}
