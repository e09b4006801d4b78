#include "SquadEntryFileFixture.h"

namespace {

class SquadEntryFileDamageTest : public SquadEntryFileFixture
{
};

} // namespace

TEST_F(SquadEntryFileDamageTest, DamagedSwimmersAreLeftOutAndSaid)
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
TEST_F(SquadEntryFileDamageTest, NumbersThatAreNoneLeaveTheSwimmerOutNamed)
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
TEST_F(SquadEntryFileDamageTest, SmallLettersAndMissingCountsAreReadAsTheFileMeans)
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
TEST_F(SquadEntryFileDamageTest, TimesNoSwimCanHaveAreNamedAndReadAsNT)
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

// An event deleted from the meet since the entry was made takes only that
// entry with it; a section that cannot be read survives every save as it stood.
TEST_F(SquadEntryFileDamageTest, SavingKeepsWhatCouldNotBeRead)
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

TEST_F(SquadEntryFileDamageTest, AFileTooLargeToReadIsNamedAndNeverSavedOver)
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
TEST_F(SquadEntryFileDamageTest, AKeyOfSomeoneElseInTheRosterIsNamedAndKept)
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
