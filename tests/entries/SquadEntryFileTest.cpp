#include "EntryClub.h"

#include "entries/SquadEntryFile.h"
#include "meets/EntryFileOwner.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/Profile.h"
#include "foundation/course.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class SquadEntryFileTest : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 0, 99, 50, 1);
        addEvent("F", 0, 99, 100, 2);
        addEvent("F", 0, 99, 1650, 1);
        addEvent("M", 0, 99, 50, 1);
        ann = addKid("Ann", "O'Brien", "F", QDate(2012, 5, 1), 1, "Annie");
        addSwim(ann, yardsMeet, 1, 50, 30.25f, 1);
        addSwim(ann, yardsMeet, 2, 100, 115.5f, 1);
        bob = addKid("Bob", "Lee", "M", QDate(2011, 1, 2), 2);
        cat = addKid("Cat", "Ng", "F", QDate(2013, 7, 7), 1);
    }
    std::unique_ptr<Swimmer> build(qint32 kidKey, qint32 squadKey)
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, true);
        swimmer->setKid(kidKey, since, ageDate);
        swimmer->setSquadkey(squadKey);
        return swimmer;
    }
    int save(const QString &squad, const std::vector<Swimmer *> &swimmers)
    {
        return SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, squad), squad, meet, swimmers);
    }
    bool read(clsEntries &list, const QString &squad)
    {
        file squadFile;
        squadFile.setFile(SquadEntryFile::pathFor(meetFolder, squad));
        return list.readEntry(squadFile);
    }
    std::unique_ptr<clsEntries> newList()
    {
        auto list = std::make_unique<clsEntries>();
        list->setDB(db);
        list->setMeet(meet);
        return list;
    }
    qint32 ann = 0, bob = 0, cat = 0;
};

void expectSameSwimmer(Swimmer &read, Swimmer &written)
{
    EXPECT_EQ(read.Nickname(), written.Nickname());
    EXPECT_EQ(read.FirstName(), written.FirstName());
    EXPECT_EQ(read.LastName(), written.LastName());
    EXPECT_EQ(read.Initial(), written.Initial());
    EXPECT_EQ(read.getKidKey(), written.getKidKey());
    EXPECT_EQ(read.getAge(), written.getAge());
    EXPECT_EQ(read.Sex(), written.Sex());
    EXPECT_EQ(read.isAttached(), written.isAttached());
    EXPECT_EQ(read.relayOnly(), written.relayOnly());
    EXPECT_EQ(read.getSquadKey(), written.getSquadKey());
    EXPECT_EQ(read.bday(), written.bday());
    for (qint16 stroke = 1; stroke <= 4; ++stroke)
        EXPECT_EQ(read.bestTimes(stroke), written.bestTimes(stroke)) << stroke;
    ASSERT_EQ(read.entryCount(), written.entryCount());
    for (int i = 1; i <= written.entryCount(); ++i) {
        const kidEntry &a = read.getEntry(i);
        const kidEntry &b = written.getEntry(i);
        EXPECT_EQ(a.event(), b.event()) << i;
        EXPECT_FLOAT_EQ(a.getTime(), b.getTime()) << i;
        EXPECT_EQ(a.getMeetKey(), b.getMeetKey()) << i;
        EXPECT_EQ(a.getCourseKey(), b.getCourseKey()) << i;
        EXPECT_EQ(a.isScratched(), b.isScratched()) << i;
        EXPECT_EQ(a.getBonus(), b.getBonus()) << i;
    }
}

} // namespace

TEST_F(SquadEntryFileTest, WrittenAndReadBackEqual)
{
    const auto annie = build(ann, 1);
    annie->setScratch(2, true);
    annie->setBonus(3, true);
    annie->setCourse(3, 3);
    annie->setRelayOnly(true);
    const auto catherine = build(cat, 1);
    EXPECT_EQ(save("Gold", {annie.get(), catherine.get()}), 2);

    const QByteArray text = readFile(meetFolder + "Gold.ini");
    // The events the entry was made for, one mark an event, go with it.
    EXPECT_TRUE(text.startsWith("[Meet]\r\nName=Summer Open\r\nDate=07-04-2024\r\nMeetFile=Summer.vs6\r\nEvents="
                                + EntryFileOwner::eventsOf(meet).toLatin1() + "\r\nEntryCount= 2\r\n[Swimmer 1]\r\nNickName=Annie\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Event 1= 1,  30.25,  " + QByteArray::number(yardsMeet) + ", OK\r\nCourse 1=YDS\r\n"));
    EXPECT_TRUE(text.contains("Event 2= 2,  115.5,  2, Scratched\r\n"));
    EXPECT_TRUE(text.contains("Event 3= 3,  10000,  0, OK\r\nBonus 3=True\r\nCourse 3=SCM\r\n"));
    EXPECT_TRUE(text.contains("BestFree= 10000,  30.25,  10000,  10000\r\n"));
    EXPECT_TRUE(text.contains("[Swimmer 2]\r\nNickName=Cat\r\n"));

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    EXPECT_TRUE(list.takeProblems().isEmpty());
    ASSERT_EQ(list.count(), 2);
    expectSameSwimmer(list.getSwimmer(1), *annie);
    expectSameSwimmer(list.getSwimmer(2), *catherine);
    EXPECT_EQ(list.getSwimmer(2).getEntry(1).getCourseKey(), 1);
}

// Every field of a swimmer's section at the ends of its range, and swimmers
// without a birthday (none, or the 1-1-1900 an import stores), are read back
// as written: a birthday of none is written as the reader's none.
TEST_F(SquadEntryFileTest, FieldsAtTheEndsOfTheirRangesAndNoBirthdayReadBackEqual)
{
    const auto annie = build(ann, 1);
    ASSERT_GE(annie->entryCount(), 3);
    annie->setSeed(1, ".01");
    annie->setSeed(2, "99:59.99");
    annie->setSeed(3, "NT");
    const auto dee = build(addKid("Dee", "Ek", "F", QDate(), 1, "Dee"), 1);
    const auto eve = build(addKid("Eve", "Fox", "F", QDate(1900, 1, 1), 1, "Eve"), 1);
    EXPECT_EQ(save("Gold", {annie.get(), dee.get(), eve.get()}), 3);
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    EXPECT_TRUE(text.contains("Event 1= 1,  .01,") && text.contains("Event 2= 2,  9959.99,")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Swimmer 2]") && text.contains("Birthday=\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Birthday=01-01-1900\r\n"));
    EXPECT_FALSE(text.contains("--0000"));

    const auto list = newList();
    ASSERT_TRUE(read(*list, "Gold"));
    EXPECT_TRUE(list->takeProblems().isEmpty());
    ASSERT_EQ(list->count(), 3);
    expectSameSwimmer(list->getSwimmer(1), *annie);
    expectSameSwimmer(list->getSwimmer(2), *dee);
    expectSameSwimmer(list->getSwimmer(3), *eve);
    EXPECT_FALSE(list->getSwimmer(2).bday().isValid());

    // An age at both ends of an age reads back equal; one no age can be (a
    // birthday after the age date, one of over 120 years) is never written:
    // the file stays as it was, the swimmer and the value named.
    const auto oldest = build(addKid("Gil", "Ho", "F", ageDate.addYears(-120), 1, "Gil"), 1);
    const auto youngest = build(addKid("Hal", "Ito", "F", ageDate, 1, "Hal"), 1);
    EXPECT_EQ(save("Silver", {oldest.get(), youngest.get()}), 2);
    const auto silver = newList();
    ASSERT_TRUE(read(*silver, "Silver"));
    EXPECT_TRUE(silver->takeProblems().isEmpty());
    ASSERT_EQ(silver->count(), 2);
    EXPECT_EQ(silver->getSwimmer(1).getAge(), 120);
    EXPECT_EQ(silver->getSwimmer(2).getAge(), 0);
    for (const QDate &birthday : {ageDate.addDays(1), ageDate.addYears(-121)}) {
        SCOPED_TRACE(birthday.toString().toStdString());
        const auto noAge = build(addKid("Ivy", "Jo", "F", birthday, 1), 1);
        QString error;
        EXPECT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, {annie.get(), noAge.get()},
                                       {}, &error),
                  -1);
        EXPECT_TRUE(error.startsWith("the entry of Ivy Jo holds values the file cannot: [Swimmer 2] Age=")) << error.toStdString();
        EXPECT_TRUE(error.contains("is not a swimmer's age")) << error.toStdString();
        EXPECT_EQ(readFile(meetFolder + "Gold.ini"), text);
    }
}

TEST_F(SquadEntryFileTest, RewrittenSmallerLeavesNothingStale)
{
    const auto annie = build(ann, 1);
    annie->setBonus(1, true);
    const auto catherine = build(cat, 1);
    save("Gold", {annie.get(), catherine.get()});
    annie->setBonus(1, false);
    // Cat is no longer in the database: neither written nor counted.
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {cat});
    EXPECT_EQ(save("Gold", {catherine.get(), annie.get()}), 1);
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    EXPECT_FALSE(text.contains("Bonus"));
    EXPECT_FALSE(text.contains("[Swimmer 2]"));
    EXPECT_TRUE(text.contains("EntryCount= 1\r\n"));
    EXPECT_FALSE(QFile::exists(meetFolder + "Gold.ini.new"));
}

TEST_F(SquadEntryFileTest, DamagedSwimmersAreLeftOutAndSaid)
{
    writeFile(meetFolder + "Gold.ini",
              "[Meet]\nEntryCount= 6\n"
              "[Swimmer 1]\nNickName=Annie\nFirstName=Ann\nLastName=O'Brien\nKidkey= 1\nSquadKey= 1\nEventCount= 1\nEvent 1= 9, 30, 0, OK\n"
              "[Swimmer 2]\nNickName=Bo\nKidkey= 2\nSquadKey=none\n"
              "[Swimmer 3]\nNickName=Cat\nKidkey= 3\nSquadKey= 1\nBirthday=31-31-2010\n"
              "[Swimmer 4]\nNickName=Eve\nKidkey= 5\nSquadKey= 1\nBirthday=01-01-2099\n"
              "[Swimmer 5]\nNickName=\nFirstName=Dee\nKidkey= 4\nSquadKey= 1\nBirthday=\nEventCount= 1\nEvent 1= 1, 40, 0, ok\n"
              "BestFree= 15, 30, 105\nAttached=TRUE\n");
    ASSERT_EQ(addKid("Dee", "", "F", QDate(), 1), 4);
    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    const QStringList problems = list.takeProblems();
    ASSERT_EQ(problems.size(), 5) << problems.join("\n").toStdString();
    EXPECT_EQ(problems[0], "The entry of Ann O'Brien in event 9 was left out: the meet has no event 9 now.");
    EXPECT_TRUE(problems[1].contains("squad key \"none\"")) << problems[1].toStdString();
    EXPECT_TRUE(problems[2].contains("is not a date")) << problems[2].toStdString();
    // A day after today is no birthday: no age is made of it.
    EXPECT_TRUE(problems[3].contains("its birthday \"01-01-2099\" is not a birthday: a birthday is a day from 01-02-1900 "
                                     "to today"))
        << problems[3].toStdString();
    EXPECT_TRUE(problems[4].contains("no section [Swimmer 6]")) << problems[4].toStdString();
    // A swimmer without a nickname is still read whole.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.getSwimmer(1).entryCount(), 0);
    Swimmer &dee = list.getSwimmer(2);
    EXPECT_EQ(dee.FirstName(), "Dee");
    EXPECT_EQ(dee.getKidKey(), 4);
    EXPECT_TRUE(dee.isAttached());
    // Her file gives no birthday: she has no age, whatever its Age says.
    EXPECT_FALSE(dee.hasAge());
    EXPECT_EQ(dee.getAge(), 0);
    EXPECT_EQ(dee.Sex(), "F");
    EXPECT_EQ(dee.entryCount(), 1);
    EXPECT_EQ(dee.bestTimes(1), (Swimmer::BestTimes{{"25", 15}, {"50", 30}, {"100", 105}}));
    EXPECT_FLOAT_EQ(dee.getBestTime(1, 200), 10000);

    file missing;
    missing.setFile(meetFolder + "Silver.ini");
    EXPECT_FALSE(list.readEntry(missing));
    writeFile(meetFolder + "Empty.ini", "[Meet]\nName=x\n");
    EXPECT_TRUE(read(list, "Empty"));
    EXPECT_EQ(list.count(), 2);
}

// A number of the section that is not what the program writes there is never
// cut to its first digits: the swimmer is left out, the value named.
TEST_F(SquadEntryFileTest, NumbersThatAreNoneLeaveTheSwimmerOutNamed)
{
    struct Case { const char *key, *value, *named; };
    const Case cases[] = {
        {"Age", "12abc", "its age \"12abc\""},
        {"Age", "-3", "its age \"-3\""},
        {"Kidkey", "1x", "its kid key \"1x\""},
        {"EventCount", "1x", "its event count \"1x\""},
        {"BestFree", " 15, 30x", "its best time \"30x\""},
        {"BestFree", " 15, nan", "its best time \"nan\""},
        {"Event 1", " 1x, 40, 0, OK", "its entry 1"},
        {"Event 1", " 1, 40x, 0, OK", "its entry 1"},
        {"Event 1", " 1, 100:00, 0, OK", "its entry 1"},
        {"Event 1", " 1, 40, -2, OK", "its entry 1"},
        // An event number is digits: never event 6 for "5.5", 10 for "1e1".
        {"Event 1", " 5.5, 40, 0, OK", "its entry 1"},
        {"Event 1", " 1e1, 40, 0, OK", "its entry 1"},
        {"Event 1", " +1, 40, 0, OK", "its entry 1"},
        // A sex or course that is none would enter the swimmer in events of
        // neither, or take a time of another course as this one's.
        {"Sex", "Q", "its sex \"Q\" is neither F nor M"},
        {"Course 1", "XYZ", "the course \"XYZ\" of its entry 1 is no course"},
    };
    const QList<std::pair<QString, QString>> good = {{"NickName", "Annie"}, {"Kidkey", " 1"}, {"SquadKey", " 1"},
                                                     {"Age", " 10"}, {"Sex", "F"}, {"EventCount", " 1"},
                                                     {"Event 1", " 1, 40, 0, OK"}, {"Course 1", "YDS"},
                                                     {"BestFree", " 15, 30"}};
    for (const Case &c : cases) {
        QByteArray text = "[Meet]\r\nEntryCount= 1\r\n[Swimmer 1]\r\n";
        for (const auto &[key, value] : good)
            text += (key + u'=' + (key == c.key ? QString(c.value) : value)).toLatin1() + "\r\n";
        writeFile(meetFolder + "Gold.ini", text);
        const auto list = newList();
        ASSERT_TRUE(read(*list, "Gold")) << c.key << c.value;
        const QStringList problems = list->takeProblems();
        EXPECT_EQ(list->count(), 0) << c.key << c.value;
        EXPECT_TRUE(problems.join('\n').contains(c.named)) << problems.join('\n').toStdString();
    }

    // A count of swimmers that is none reads the sections there, so a save
    // drops none of them.
    writeFile(meetFolder + "Gold.ini", "[Meet]\r\nEntryCount= 2x\r\n[Swimmer 1]\r\nNickName=Annie\r\nKidkey= 1\r\nSquadKey= 1\r\n");
    const auto list = newList();
    ASSERT_TRUE(read(*list, "Gold"));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->takeProblems(),
              QStringList{"In the squad entry file " + QDir::toNativeSeparators(meetFolder + "Gold.ini")
                          + ", [Meet] EntryCount= 2x could not be read; the 1 swimmer sections found are read."});
}

// The file as another editor leaves it: courses and sexes in small letters
// are what they say, and a count that is missing reads the sections and
// entries there, named, never none of them unsaid.
TEST_F(SquadEntryFileTest, SmallLettersAndMissingCountsAreReadAsTheFileMeans)
{
    writeFile(meetFolder + "Gold.ini",
              "[Meet]\r\nName=Spring\r\n"
              "[Swimmer 1]\r\nFirstName=Ann\r\nLastName=O'Brien\r\nKidkey= 1\r\nSquadKey= 1\r\nAge= 10\r\nSex=f\r\n"
              "Event 1= 1, 40, 0, OK\r\nCourse 1=lcm\r\nEvent 2= 2, 0, 0, OK\r\nCourse 2= scm \r\n"
              "[Swimmer 2]\r\nFirstName=Cat\r\nLastName=Ng\r\nKidkey= 3\r\nSquadKey= 1\r\nAge= 10\r\nSex=F\r\n"
              "EventCount= 1\r\nEvent 1= 1, 35, 0, OK\r\nCourse 1=Y\r\n");
    clsEntries list;
    list.setMeet(meet);
    ASSERT_TRUE(read(list, "Gold"));
    const QString file = QDir::toNativeSeparators(meetFolder + "Gold.ini");
    EXPECT_EQ(list.takeProblems(),
              (QStringList{"In the squad entry file " + file + ", [Meet] has no EntryCount; the 2 swimmer sections found are read.",
                           "In " + file + ", the section of Ann O'Brien has no EventCount; the 2 entries found are read."}));
    ASSERT_EQ(list.count(), 2);
    Swimmer &ann = list.getSwimmer(1);
    EXPECT_EQ(ann.Sex(), "F");
    ASSERT_EQ(ann.entryCount(), 2);
    EXPECT_EQ(ann.getEntry(1).getCourseKey(), course::LCM());
    EXPECT_EQ(ann.getEntry(2).getCourseKey(), course::SCM());
    EXPECT_EQ(list.getSwimmer(2).getEntry(1).getCourseKey(), course::YDS());
}

// A number that no entry time can be is named and read as NT: the swimmer
// and the rest of the section stay.
TEST_F(SquadEntryFileTest, TimesNoSwimCanHaveAreNamedAndReadAsNT)
{
    struct Case { const char *key, *value, *named; float entry; float best; };
    const Case cases[] = {
        {"Event 1", " 1, 99.5, 0, OK", "the time entry 1 \"99.5\" of Annie O'Brien", 10000, 15},
        {"Event 1", " 1, 75, 0, OK", "entry 1 \"75\"", 10000, 15},
        {"Event 1", " 1, 15000, 0, OK", "entry 1 \"15000\"", 10000, 15},
        {"Event 1", " 1, -5, 0, OK", "entry 1 \"-5\"", 10000, 15},
        {"BestFree", " 75", "BestFree \"75\"", 40, 10000},
        {"Event 1", " 1, 30000, 0, OK", nullptr, 30000, 15},
        // Times are digits and one point, once in hundredths.
        {"Event 1", " 1, 1e2, 0, OK", "entry 1 \"1e2\"", 10000, 15},
        {"Event 1", " 1, +5, 0, OK", "entry 1 \"+5\"", 10000, 15},
        {"Event 1", " 1, 0.001, 0, OK", "entry 1 \"0.001\"", 10000, 15},
        {"Event 1", " 1, 59.991, 0, OK", nullptr, 59.99f, 15},
        {"BestFree", " 59.991", nullptr, 40, 59.99f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        QByteArray text = "[Meet]\r\nEntryCount= 1\r\n[Swimmer 1]\r\nFirstName=Annie\r\nLastName=O'Brien\r\n"
                          "Kidkey= 1\r\nSquadKey= 1\r\nAge= 10\r\nEventCount= 1\r\n";
        text += QByteArray(c.key) == "Event 1" ? "Event 1=" + QByteArray(c.value) + "\r\nBestFree= 15\r\n"
                                               : "Event 1= 1, 40, 0, OK\r\nBestFree=" + QByteArray(c.value) + "\r\n";
        writeFile(meetFolder + "Gold.ini", text);
        clsEntries list;
        list.setMeet(meet);
        ASSERT_TRUE(read(list, "Gold"));
        const QString problems = list.takeProblems().join('\n');
        ASSERT_EQ(list.count(), 1) << problems.toStdString();
        Swimmer &swimmer = list.getSwimmer(1);
        ASSERT_EQ(swimmer.entryCount(), 1);
        EXPECT_EQ(swimmer.getEntry(1).getTime(), c.entry);
        EXPECT_EQ(swimmer.bestTimes(1).front().second, c.best);
        if (c.named)
            EXPECT_TRUE(problems.contains(c.named) && problems.contains("read as NT")) << problems.toStdString();
        else
            EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    }
}

// What the file keeps is of its course and its time: best times saved for a
// yards meet are no long-course times once the meet is long course (taken
// afresh from the long-course swims, and said), a file that names no course
// is of the meet's, and a stored value no swim time can be goes out as NT.
TEST_F(SquadEntryFileTest, BestTimesAreOfTheirCourseAndNoTimeIsWrittenAsNT)
{
    addSwim(ann, longMeet, 1, 50, 35.5f, 2);
    auto built = build(ann, 1);
    ASSERT_FLOAT_EQ(built->getBestTime(1, 50), 30.25f);
    built->getEntry(1).setTime(80);
    ASSERT_EQ(save("Gold", {built.get()}), 1);
    const Profile::Snapshot saved = [&] {
        Profile file;
        file.setFilename(meetFolder + "Gold.ini");
        return file.snapshot();
    }();
    EXPECT_EQ(saved.getProfile("Swimmer 1", "BestCourse", ""), "YDS");
    EXPECT_TRUE(saved.getProfile("Swimmer 1", "Event 1", "").startsWith(" 1,  10000, "))
        << saved.getProfile("Swimmer 1", "Event 1", "").toStdString();

    auto yards = newList();
    ASSERT_TRUE(read(*yards, "Gold"));
    EXPECT_TRUE(yards->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(yards->getSwimmer(1).getBestTime(1, 50), 30.25f);

    meet.setCourse("LCM");
    auto longCourse = newList();
    ASSERT_TRUE(read(*longCourse, "Gold"));
    EXPECT_FLOAT_EQ(longCourse->getSwimmer(1).getBestTime(1, 50), 35.5f);
    EXPECT_FLOAT_EQ(longCourse->getSwimmer(1).getBestTime(2, 100), 10000) << "no long-course back swum";
    EXPECT_TRUE(longCourse->takeProblems().join('\n').contains("the best times of Ann O'Brien are of YDS; the meet is "
                                                               "LCM now: they were taken afresh from the swimmer's LCM "
                                                               "swims."));
    // Saved again, they are the long course's.
    ASSERT_EQ(save("Gold", {&longCourse->getSwimmer(1)}), 1);
    auto again = newList();
    ASSERT_TRUE(read(*again, "Gold"));
    EXPECT_TRUE(again->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(again->getSwimmer(1).getBestTime(1, 50), 35.5f);

    // A file of an earlier version names no course: the meet's.
    QByteArray text = readFile(meetFolder + "Gold.ini");
    text.replace("BestCourse=LCM\r\n", "");
    writeFile(meetFolder + "Gold.ini", text);
    meet.setCourse("YDS");
    auto old = newList();
    ASSERT_TRUE(read(*old, "Gold"));
    EXPECT_TRUE(old->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(old->getSwimmer(1).getBestTime(1, 50), 35.5f);
}

// An event deleted from the meet since the entry was made takes only that
// entry with it; a section that cannot be read survives every save as it stood.
TEST_F(SquadEntryFileTest, SavingKeepsWhatCouldNotBeRead)
{
    const QByteArray bobSection = "[Swimmer 2]\r\nNickName=Bob\r\nKidkey= " + QByteArray::number(bob)
                                  + "\r\nSquadKey=none\r\nEventCount= 1\r\nEvent 1= 4,  31.5,  0, OK\r\n";
    const QByteArray catLines = "NickName=Cat\r\nKidkey= " + QByteArray::number(cat)
                                + "\r\nSquadKey= 1\r\nEventCount= 1\r\nEvent 1=fast\r\nSex=F  \r\n";
    writeFile(meetFolder + "Gold.ini",
              "[Meet]\r\nEntryCount= 3\r\n[Swimmer 1]\r\nNickName=Annie\r\nFirstName=Ann\r\nLastName=O'Brien\r\nKidkey= "
                  + QByteArray::number(ann)
                  + "\r\nSquadKey= 1\r\nEventCount= 3\r\nEvent 1= 9,  40,  0, OK\r\nEvent 2= 2,  115.5,  0, Scratched\r\n"
                    "Bonus 2=True\r\nEvent 3= 12,  50,  0, OK\r\n"
                  + bobSection + "[Swimmer 3]\r\n" + catLines);
    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    const QStringList problems = list.takeProblems();
    ASSERT_EQ(problems.size(), 4) << problems.join("\n").toStdString();
    EXPECT_EQ(problems[0], "The entry of Ann O'Brien in event 9 was left out: the meet has no event 9 now.");
    EXPECT_EQ(problems[1], "The entry of Ann O'Brien in event 12 was left out: the meet has no event 12 now.");
    EXPECT_TRUE(problems[2].startsWith("Swimmer 2 of ") && problems[2].endsWith(". It stays in the file as it is."))
        << problems[2].toStdString();
    EXPECT_TRUE(problems[3].contains("its entry 1 \"fast\" is damaged")) << problems[3].toStdString();
    ASSERT_EQ(list.count(), 1);
    Swimmer &annie = list.getSwimmer(1);
    ASSERT_EQ(annie.entryCount(), 1);
    EXPECT_EQ(annie.getEntry(1).Eventnum(), 2);
    EXPECT_TRUE(annie.getEntry(1).isScratched());
    EXPECT_TRUE(annie.getEntry(1).getBonus());

    annie.setScratch(1, false);
    EXPECT_TRUE(list.saveReadFiles().isEmpty());
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    EXPECT_TRUE(text.contains("EventCount= 1\r\nRelayOnly=False\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Event 1= 2,  115.5,  0, OK\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(bobSection)) << text.toStdString();
    EXPECT_TRUE(text.contains("[Swimmer 3]\r\n" + catLines)) << text.toStdString();
    EXPECT_TRUE(text.contains("EntryCount= 3\r\n"));

    // Read and saved again: the same three swimmers, nothing more is lost.
    const auto againHolder = newList();
    clsEntries &again = *againHolder;
    ASSERT_TRUE(read(again, "Gold"));
    EXPECT_EQ(again.takeProblems().size(), 2);
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.getSwimmer(1).entryCount(), 1);
    EXPECT_TRUE(again.saveReadFiles().isEmpty());
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), text);

    // A kept section a text editor wrote in UTF-8 goes back with its letters
    // or not at all: "Łukasz" would go out as "?ukasz".
    QByteArray utf8 = text;
    utf8.replace("NickName=Bob", QStringLiteral("NickName=Łukasz").toUtf8());
    writeFile(meetFolder + "Gold.ini", utf8);
    const auto polish = newList();
    ASSERT_TRUE(read(*polish, "Gold"));
    const QStringList failed = polish->saveReadFiles();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(QStringLiteral(
        "a swimmer's section that could not be read, kept as it stands, holds what the file cannot: [Swimmer 2] "
        "NickName=Łukasz: the file's code page (Windows-1252) has no Ł")))
        << failed[0].toStdString();
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), utf8);
}

TEST_F(SquadEntryFileTest, EntryListAcrossTwoSquads)
{
    const auto annie = build(ann, 1);
    annie->setScratch(1, true);
    const auto bobby = build(bob, 2);
    const auto catherine = build(cat, 1);
    catherine->scratchAll();
    save("Gold", {annie.get(), catherine.get()});
    save("Silver", {bobby.get(), annie.get()});

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    ASSERT_TRUE(read(list, "Silver"));
    EXPECT_EQ(list.takeProblems(), QStringList{"Ann O'Brien is entered in two squads.\rCheck the entry carefully"});
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getSwimmer(3).getKidKey(), bob);
    EXPECT_TRUE(list.getSwimmer(1).getEntry(1).isScratched()); // the first file's events
    EXPECT_THROW(list.getSwimmer(4), std::out_of_range);

    EXPECT_FALSE(list.isScratched(ann));
    EXPECT_TRUE(list.isScratched(cat));   // all entries scratched
    EXPECT_TRUE(list.isScratched(4711));  // not in the list
    auto relayOnly = std::make_unique<Swimmer>();
    EXPECT_TRUE(list.add(std::move(relayOnly)));
    EXPECT_TRUE(list.isScratched(0));
    EXPECT_FALSE(list.add(std::make_unique<Swimmer>()));

    const auto inFree50 = list.getEntries(1);
    ASSERT_EQ(inFree50.size(), 2u); // Ann (scratched) and Cat
    EXPECT_EQ(inFree50[0].first->getKidKey(), ann);
    EXPECT_EQ(inFree50[0].second, &list.getSwimmer(1).getEntry(1));
    EXPECT_EQ(list.getEntries(4).size(), 1u);
    EXPECT_TRUE(list.getEntries(9).empty());
    EXPECT_EQ(clsEntries::keyText(7), " 7");
}

TEST_F(SquadEntryFileTest, SavingWritesEachSwimmerBackToTheFileItCameFrom)
{
    const auto annie = build(ann, 1);
    const auto bobby = build(bob, 2);
    save("Gold", {annie.get()});
    save("Silver", {bobby.get()});
    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    read(list, "Gold");
    read(list, "Silver");
    // Ann moved to Bob's squad since the entry was made: her entry stays in Gold.
    list.getSwimmer(1).setSquadkey(2);
    list.getSwimmer(1).setScratch(1, true);
    EXPECT_TRUE(list.saveReadFiles().isEmpty());

    const auto againHolder = newList();
    clsEntries &again = *againHolder;
    read(again, "Gold");
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.getSwimmer(1).getKidKey(), ann);
    EXPECT_TRUE(again.getSwimmer(1).getEntry(1).isScratched());
    read(again, "Silver");
    EXPECT_EQ(again.count(), 2);
}

TEST_F(SquadEntryFileTest, SquadNamesThatCannotBeFileNames)
{
    struct Case { const char *squad; bool safe; };
    const Case cases[] = {{"Gold", true}, {"Senior Gold", true}, {"relays", false}, {"RELAYS", false},
                          {"../../etc/x", false}, {"a\\b", false}, {"..", false}, {"", false}, {"A:B", false},
                          {" Gold", false}, {"x~y", false}};
    for (const Case &c : cases) {
        const QString path = SquadEntryFile::pathFor(meetFolder, c.squad);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(meetFolder + "x").absolutePath()) << c.squad;
        EXPECT_EQ(path == meetFolder + c.squad + ".ini", c.safe) << c.squad;
        EXPECT_NE(QFileInfo(path).fileName().toLower(), "relays.ini") << c.squad;
    }
    EXPECT_NE(SquadEntryFile::pathFor(meetFolder, "a/b"), SquadEntryFile::pathFor(meetFolder, "a\\b"));

    writeFile(meetFolder + "relays.ini", "[Relay 1]\r\nx=1\r\n");
    const auto annie = build(ann, 1);
    EXPECT_EQ(save("relays", {annie.get()}), 1);
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), "[Relay 1]\r\nx=1\r\n");
    const QString path = SquadEntryFile::pathFor(meetFolder, "relays");
    EXPECT_EQ(SquadEntryFile::squadNameOf(path), "relays");
    EXPECT_EQ(SquadEntryFile::squadNameOf(meetFolder + "Gold.ini"), "Gold");
    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "relays"));
    EXPECT_EQ(list.count(), 1);
}

TEST_F(SquadEntryFileTest, ClassYearsAreWrittenAsAgeAndBirthdayCode)
{
    Setupdata().setUseClassYear(true);
    const qint32 junior = addKid("Jo", "Ray", "F", QDate(1900, 1, 3), 1);
    const auto jo = build(junior, 1);
    save("Varsity", {jo.get()});
    const QByteArray text = readFile(meetFolder + "Varsity.ini");
    EXPECT_TRUE(text.contains("Age= 3\r\n"));
    EXPECT_TRUE(text.contains("Birthday=01-03-1900\r\n"));
}

// A swimmer read back is who the roster says now: renamed, moved, made
// inactive, born on another day, of the other sex, or deleted since the
// entry was saved.
TEST_F(SquadEntryFileTest, ReadBackSwimmersFollowTheRoster)
{
    const Meet::EventPtr girls10 = addEvent("F", 0, 10, 50, 4);
    const qint32 dee = addKid("Dee", "Ray", "F", QDate(2012, 1, 1), 1);
    const qint32 eve = addKid("Eve", "Ash", "F", QDate(2012, 1, 1), 1);
    const auto annie = build(ann, 1);
    const auto bobby = build(bob, 1);
    const auto catherine = build(cat, 1);
    const auto deborah = build(dee, 1);
    const auto evelyn = build(eve, 1);
    ASSERT_EQ(catherine->getAge(), 10);
    kidEntry *inGirls10 = nullptr;
    ASSERT_TRUE(catherine->isInEvent(girls10->eventnumber(), inGirls10));
    save("Gold", {annie.get(), bobby.get(), catherine.get(), deborah.get(), evelyn.get()});

    db.execute("UPDATE Kids SET Frname = 'Anne', Lname = 'Adams', Nickname = 'Nan', IDNumber = 'NEWID', "
               "SquadKey = 2, Active = 0 WHERE KidKey = ?", {ann});
    db.execute("UPDATE Kids SET Sex = 'F' WHERE KidKey = ?", {bob});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(2013, 5, 7), cat});
    db.execute("DELETE FROM Kids WHERE KidKey IN (?, ?)", {dee, eve});

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    list.setAgeDate(ageDate);
    ASSERT_TRUE(read(list, "Gold"));
    EXPECT_EQ(list.takeProblems(),
              QStringList({"Anne Adams is no longer active in the roster but is still entered: remove the entries if "
                           "Anne Adams is not to swim.",
                           "The entry of Bob Lee in event 4 was left out: the event does not take Bob Lee as the roster "
                           "has the swimmer now (F, age 13).",
                           QStringLiteral("The entry of Cat Ng in event %1 was left out: the event does not take Cat Ng "
                                          "as the roster has the swimmer now (F, age 11).")
                               .arg(girls10->eventnumber()),
                           "No longer in the database, so left out of the entry: Dee Ray, Eve Ash."}));
    ASSERT_EQ(list.count(), 3);
    const Swimmer &anne = *list.find(ann);
    EXPECT_EQ(anne.FirstName() + '|' + anne.Nickname() + '|' + anne.LastName() + '|' + anne.getID(),
              "Anne|Nan|Adams|NEWID");
    EXPECT_EQ(anne.getSquadKey(), 2);
    EXPECT_FALSE(anne.isActive());
    EXPECT_EQ(list.find(bob)->Sex(), "F");
    EXPECT_FALSE(list.find(bob)->hasEvents());
    Swimmer &cathy = *list.find(cat);
    EXPECT_EQ(cathy.bday(), QDate(2013, 5, 7));
    EXPECT_FALSE(cathy.isInEvent(girls10->eventnumber(), inGirls10));
    EXPECT_EQ(cathy.entryCount(), catherine->entryCount() - 1);
}

TEST_F(SquadEntryFileTest, AFileTooLargeToReadIsNamedAndNeverSavedOver)
{
    const QString path = SquadEntryFile::pathFor(meetFolder, "Gold");
    writeFile(path, "[Meet]\r\nEntryCount= 1\r\n");
    ASSERT_TRUE(QFile::resize(path, SizeLimitedFile::largest + 1)); // sparse: no time spent writing it
    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    EXPECT_TRUE(read(list, "Gold")) << "the squad is not built afresh from the roster";
    const QStringList problems = list.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("Could not read the squad entry file " + QDir::toNativeSeparators(path) + ": it is larger than "))
        << problems[0].toStdString();
    EXPECT_EQ(list.count(), 0);
    const std::unique_ptr<Swimmer> annie = build(ann, 1);
    EXPECT_EQ(save("Gold", {annie.get()}), -1);
    EXPECT_TRUE(list.saveReadFiles().isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), SizeLimitedFile::largest + 1);
    EXPECT_EQ(readFile(path).left(8), "[Meet]\r\n");
}

// A key the roster gives to someone else (another club's file, a key used
// again) is not taken: neither the name nor the birthday is the file's. A
// rename, or a corrected birthday, is the same swimmer.
TEST_F(SquadEntryFileTest, AKeyOfSomeoneElseInTheRosterIsNamedAndKept)
{
    struct Case
    {
        const char *first, *last, *birthday;
        bool taken;
    };
    const Case cases[] = {
        {"Alice", "Adams", "03-03-2013", false},
        {"Ann", "O'Brien", "03-03-2013", true},
        {"Anne", "Brien", "05-01-2012", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        const QByteArray section = QStringLiteral("[Swimmer 1]\r\nFirstName=%1\r\nNickName=%1\r\nLastName=%2\r\nKidkey= %3\r\n"
                                                  "Birthday=%4\r\nSquadKey= 1\r\nEventCount= 1\r\nEvent 1= 1,  40,  0, OK\r\n")
                                       .arg(c.first, c.last)
                                       .arg(ann)
                                       .arg(c.birthday)
                                       .toLatin1();
        writeFile(meetFolder + "Gold.ini", "[Meet]\r\nEntryCount= 1\r\n" + section);
        const auto list = newList();
        ASSERT_TRUE(read(*list, "Gold"));
        const QStringList problems = list->takeProblems();
        EXPECT_EQ(list->count(), c.taken ? 1 : 0);
        if (c.taken)
            continue;
        EXPECT_EQ(problems, QStringList({QStringLiteral("Swimmer 1 of %1 was left out: its key %2 is another swimmer in the "
                                                        "roster, not Alice Adams, born 03-03-2013. It stays in the file as it is.")
                                             .arg(meetFolder + "Gold.ini")
                                             .arg(ann)}));
        ASSERT_EQ(list->saveReadFiles(), QStringList());
        EXPECT_TRUE(readFile(meetFolder + "Gold.ini").contains("FirstName=Alice\r\n"));
    }
}

// A text the reader would not give back is never written, nor "?" for a
// letter the code page lacks: the save refuses, the file stays as it was,
// and the swimmer or the key is named with the value and why. Letters the
// code page has are written and read back as they stand.
TEST_F(SquadEntryFileTest, TextsTheReaderWouldNotGiveBackAreRefusedNamed)
{
    const auto annie = build(ann, 1);
    ASSERT_EQ(save("Gold", {annie.get()}), 1);
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    struct Case
    {
        QString first, last, squad, meetFile;
        QString said; // empty: saved
    };
    const QString polish = QStringLiteral("\u0141ukasz");
    const Case cases[] = {
        {polish, "Nowak", "Gold", {},
         "the entry of " + polish + " Nowak holds values the file cannot: [Swimmer 2] NickName=" + polish
             + ": the file's code page (Windows-1252) has no \u0141, which would be written as \"?\""},
        {QStringLiteral("\u00c3\u00a9"), "Lee", "Gold", {}, "it would be read back as \"\u00e9\""},
        {"Ann", "Lee", QStringLiteral("Z\u0142ote"), {},
         "the file cannot hold what says whose it is: [Meet] Squad=Z\u0142ote: the file's code page (Windows-1252) has no \u0142"},
        {"Ann", "Lee", "Gold", QStringLiteral("\u0141\u00f3d\u017a.vs6"),
         "the file cannot hold what says whose it is: [Meet] MeetFile=\u0141\u00f3d\u017a.vs6: the file's code page"},
        {QStringLiteral("Zo\u00eb"), QStringLiteral("M\u00fcller"), "Gold", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        const auto other = build(addKid(c.first, c.last, "F", QDate(2012, 1, 1), 1), 1);
        QString error;
        const std::optional<EntryFileOwner> owner =
            c.meetFile.isEmpty() ? std::nullopt : std::optional(EntryFileOwner::ofMeetFile(c.meetFile, QString()));
        // Another meet's file is not written over: that owner writes a new one.
        const QString path = meetFolder + (owner ? "New.ini" : "Gold.ini");
        const int saved = SquadEntryFile::save(path, c.squad, meet, {annie.get(), other.get()}, {}, &error, owner);
        if (c.said.isEmpty()) {
            EXPECT_EQ(saved, 2) << error.toStdString();
            const auto list = newList();
            ASSERT_TRUE(read(*list, "Gold"));
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->getSwimmer(2).LastName(), c.last);
            continue;
        }
        EXPECT_EQ(saved, -1);
        EXPECT_TRUE(error.contains(c.said)) << error.toStdString();
        EXPECT_EQ(readFile(meetFolder + "Gold.ini"), text);
        EXPECT_FALSE(QFile::exists(meetFolder + "New.ini"));
    }
}
