/*
 * Tests the round trip of squad entry files: swimmers from the fixture are saved by
 * SquadEntryFile::save to an .ini file in the meet folder, checked as text, then read into a
 * clsEntries and compared field by field with the swimmers written. Further cases cover a file
 * rewritten with fewer swimmers, best times of another course, lists made from two squads' files
 * and saved back to the files they came from, squad names that cannot be file names, class years,
 * swimmers changed in the roster since the save, and texts the file's code page cannot hold. A
 * refused save returns -1 instead of a swimmer count and leaves the file as it was.
 */
#include "SquadEntryFileFixture.h"

namespace {

class SquadEntryFileTest : public SquadEntryFileFixture
{
};

// Compares each field a squad file holds. Entries are numbered from 1, and the count is asserted
// first so the loop never asks either swimmer for an entry it lacks.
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
        // A time makes a round trip through text, so it is compared as a float, not bit for bit.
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
    // Entry 2 is scratched, entry 3 is a bonus with course key 3, and Ann is relay-only. Each of
    // these must show in the text below and read back.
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
    // An entry line holds the event, the seed, the meet key of the swim and OK or Scratched. Ann's
    // 50 free keeps the yards meet its time came from, and its course key 1 is written as YDS.
    EXPECT_TRUE(text.contains("Event 1= 1,  30.25,  " + QByteArray::number(yardsMeet) + ", OK\r\nCourse 1=YDS\r\n"));
    EXPECT_TRUE(text.contains("Event 2= 2,  115.5,  2, Scratched\r\n"));
    // Event 3 has no swim, so NT goes out as 10000 with meet key 0, and course key 3 is written as
    // SCM.
    EXPECT_TRUE(text.contains("Event 3= 3,  10000,  0, OK\r\nBonus 3=True\r\nCourse 3=SCM\r\n"));
    // One BestFree line holds four free best times, with 10000 where there is none. Ann's only
    // free swim, 30.25, fills the second place.
    EXPECT_TRUE(text.contains("BestFree= 10000,  30.25,  10000,  10000\r\n"));
    EXPECT_TRUE(text.contains("[Swimmer 2]\r\nNickName=Cat\r\n"));

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    EXPECT_TRUE(list.takeProblems().isEmpty());
    ASSERT_EQ(list.count(), 2);
    expectSameSwimmer(list.getSwimmer(1), *annie);
    expectSameSwimmer(list.getSwimmer(2), *catherine);
    // Cat's entry never had its course set, and it reads back with key 1, the course of this yards
    // meet.
    EXPECT_EQ(list.getSwimmer(2).getEntry(1).getCourseKey(), 1);
}

// Every field of a swimmer's section at the ends of its range, and swimmers
// without a birthday (none, or the 1-1-1900 an import stores), are read back
// as written: a birthday of none is written as the reader's none.
TEST_F(SquadEntryFileTest, FieldsAtTheEndsOfTheirRangesAndNoBirthdayReadBackEqual)
{
    const auto annie = build(ann, 1);
    ASSERT_GE(annie->entryCount(), 3);
    // Times are kept as minutes times 100 plus seconds (1:05.32 is 105.32). So the ends of the
    // seed range, .01 and 99:59.99, go out as .01 and 9959.99.
    annie->setSeed(1, ".01");
    annie->setSeed(2, "99:59.99");
    annie->setSeed(3, "NT");
    // Dee is the second swimmer, so the empty Birthday= line looked for below is hers.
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
    // Gil, born exactly 120 years before the age date, is 120. Hal, born on the age date, is 0.
    const auto youngest = build(addKid("Hal", "Ito", "F", ageDate, 1, "Hal"), 1);
    EXPECT_EQ(save("Silver", {oldest.get(), youngest.get()}), 2);
    const auto silver = newList();
    ASSERT_TRUE(read(*silver, "Silver"));
    EXPECT_TRUE(silver->takeProblems().isEmpty());
    ASSERT_EQ(silver->count(), 2);
    EXPECT_EQ(silver->getSwimmer(1).getAge(), 120);
    EXPECT_EQ(silver->getSwimmer(2).getAge(), 0);
    // A birthday one day after the age date would give an age below 0. One 121 years back gives an
    // age above the 120 read back just before.
    for (const QDate &birthday : {ageDate.addDays(1), ageDate.addYears(-121)}) {
        SCOPED_TRACE(birthday.toString().toStdString());
        const auto noAge = build(addKid("Ivy", "Jo", "F", birthday, 1), 1);
        QString error;
        // The full save is called so the error text can be checked.
        EXPECT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, {annie.get(), noAge.get()},
                                       {}, &error),
                  -1);
        EXPECT_TRUE(error.startsWith("the entry of Ivy Jo holds values the file cannot: [Swimmer 2] Age=")) << error.toStdString();
        EXPECT_TRUE(error.contains("is not a swimmer's age")) << error.toStdString();
        // Gold.ini still holds the bytes of the first save, so a refused save writes nothing over
        // it.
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
    // Cat comes first in the swimmers passed but is gone from Kids. So Ann becomes Swimmer 1 and
    // the count is 1. The earlier file held two swimmers and a Bonus line, and none of that may
    // remain.
    EXPECT_EQ(save("Gold", {catherine.get(), annie.get()}), 1);
    const QByteArray text = readFile(meetFolder + "Gold.ini");
    EXPECT_FALSE(text.contains("Bonus"));
    EXPECT_FALSE(text.contains("[Swimmer 2]"));
    EXPECT_TRUE(text.contains("EntryCount= 1\r\n"));
    EXPECT_FALSE(QFile::exists(meetFolder + "Gold.ini.new"));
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
    // A stored 80 would be 0 minutes and 80 seconds, which no swim time is, so event 1 goes out as
    // NT (10000).
    built->getEntry(1).setTime(80);
    ASSERT_EQ(save("Gold", {built.get()}), 1);
    // The file is read through Profile, so its keys are checked by section and name, not by where
    // they sit in the text.
    const Profile::Snapshot saved = [&] {
        Profile file;
        file.setFilename(meetFolder + "Gold.ini");
        return file.snapshot();
    }();
    // BestCourse records that the best times were taken for this yards meet.
    EXPECT_EQ(saved.getProfile("Swimmer 1", "BestCourse", ""), "YDS");
    EXPECT_TRUE(saved.getProfile("Swimmer 1", "Event 1", "").startsWith(" 1,  10000, "))
        << saved.getProfile("Swimmer 1", "Event 1", "").toStdString();

    auto yards = newList();
    ASSERT_TRUE(read(*yards, "Gold"));
    EXPECT_TRUE(yards->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(yards->getSwimmer(1).getBestTime(1, 50), 30.25f);

    // The course changes after the save, so the stored YDS times no longer fit. The reader takes
    // Ann's LCM 50 free, 35.5, finds no LCM back and leaves 10000 there, and reports the change.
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
    // Written again with the LCM times, the file names LCM and reads back with no problem.
    auto again = newList();
    ASSERT_TRUE(read(*again, "Gold"));
    EXPECT_TRUE(again->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(again->getSwimmer(1).getBestTime(1, 50), 35.5f);

    // A file of an earlier version names no course: the meet's.
    QByteArray text = readFile(meetFolder + "Gold.ini");
    // With BestCourse dropped and the meet back to yards, no course is named. The stored 35.5 is
    // taken as the meet's own and kept, and nothing is reported.
    text.replace("BestCourse=LCM\r\n", "");
    writeFile(meetFolder + "Gold.ini", text);
    meet.setCourse("YDS");
    auto old = newList();
    ASSERT_TRUE(read(*old, "Gold"));
    EXPECT_TRUE(old->takeProblems().isEmpty());
    EXPECT_FLOAT_EQ(old->getSwimmer(1).getBestTime(1, 50), 35.5f);
}

TEST_F(SquadEntryFileTest, EntryListAcrossTwoSquads)
{
    const auto annie = build(ann, 1);
    // Ann's entry 1 is scratched in the Gold copy and in the Silver copy alike, since the same
    // swimmer is saved to both.
    annie->setScratch(1, true);
    const auto bobby = build(bob, 2);
    const auto catherine = build(cat, 1);
    catherine->scratchAll();
    save("Gold", {annie.get(), catherine.get()});
    // Ann is saved into both files. Gold is read first, so its copy of her is kept and the second
    // is reported.
    save("Silver", {bobby.get(), annie.get()});

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    ASSERT_TRUE(read(list, "Gold"));
    ASSERT_TRUE(read(list, "Silver"));
    EXPECT_EQ(list.takeProblems(), QStringList{"Ann O'Brien is entered in two squads.\rCheck the entry carefully"});
    // The list holds Ann, Cat and Bob, in the order first met. Swimmers are numbered from 1, so 4
    // is past the end.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getSwimmer(3).getKidKey(), bob);
    EXPECT_TRUE(list.getSwimmer(1).getEntry(1).isScratched()); // the first file's events
    EXPECT_THROW(list.getSwimmer(4), std::out_of_range);

    // A swimmer counts as scratched only when every entry is, and Ann still has entries 2 and 3. A
    // key not in the list counts as scratched as well.
    EXPECT_FALSE(list.isScratched(ann));
    EXPECT_TRUE(list.isScratched(cat));   // all entries scratched
    EXPECT_TRUE(list.isScratched(4711));  // not in the list
    auto relayOnly = std::make_unique<Swimmer>();
    // A default Swimmer has kid key 0 and no entries, so it counts as scratched. A second Swimmer
    // with the same key is refused.
    EXPECT_TRUE(list.add(std::move(relayOnly)));
    EXPECT_TRUE(list.isScratched(0));
    EXPECT_FALSE(list.add(std::make_unique<Swimmer>()));

    // getEntries pairs each swimmer in an event with a pointer into that swimmer's own entry,
    // scratched entries included. Event 4, the boys' 50, has only Bob, and event 9 does not exist.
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
    // No messages come back: each swimmer goes to the file it was read from, whatever squad key it
    // has now. So Gold again holds Ann with her new scratch, and Silver holds only Bob.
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
    // safe marks a name that maps to its own plain file name. Any other name is turned into some
    // other file name in the same folder.
    struct Case { const char *squad; bool safe; };
    const Case cases[] = {{"Gold", true}, {"Senior Gold", true}, {"relays", false}, {"RELAYS", false},
                          {"../../etc/x", false}, {"a\\b", false}, {"..", false}, {"", false}, {"A:B", false},
                          {" Gold", false}, {"x~y", false}};
    for (const Case &c : cases) {
        const QString path = SquadEntryFile::pathFor(meetFolder, c.squad);
        // Whatever the name, the path stays in the meet folder; no separator or dots lead out of
        // it.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(meetFolder + "x").absolutePath()) << c.squad;
        EXPECT_EQ(path == meetFolder + c.squad + ".ini", c.safe) << c.squad;
        // No name, in any letter case, may land on relays.ini, which holds relay sections, as
        // written below.
        EXPECT_NE(QFileInfo(path).fileName().toLower(), "relays.ini") << c.squad;
    }
    // Slash and backslash are mapped apart, so two squads that differ only there do not share a
    // file.
    EXPECT_NE(SquadEntryFile::pathFor(meetFolder, "a/b"), SquadEntryFile::pathFor(meetFolder, "a\\b"));

    // A relays.ini already in the folder is left byte for byte as it was after squad relays is
    // saved. The squad's file goes elsewhere, and squadNameOf still turns that path back into
    // relays.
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
    // With class years on, Jo's stored birthday of 3 January 1900 gives age 3. The file keeps both
    // the age and that date.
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
    // girls10 is a stroke-4 50 for girls up to 10. Cat, 10 at the age date, is entered in it.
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

    // The roster changes after the save, and the read must take each change from the database, not
    // from the file.
    db.execute("UPDATE Kids SET Frname = 'Anne', Lname = 'Adams', Nickname = 'Nan', IDNumber = 'NEWID', "
               "SquadKey = 2, Active = 0 WHERE KidKey = ?", {ann});
    db.execute("UPDATE Kids SET Sex = 'F' WHERE KidKey = ?", {bob});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(2013, 5, 7), cat});
    db.execute("DELETE FROM Kids WHERE KidKey IN (?, ?)", {dee, eve});

    const auto listHolder = newList();
    clsEntries &list = *listHolder;
    // The list gets the age date, so ages are worked out afresh from the roster's birthdays. Cat's
    // birthday moves from 7 July to 7 May 2013, which makes her 11 and puts her out of girls10.
    list.setAgeDate(ageDate);
    ASSERT_TRUE(read(list, "Gold"));
    // Problems come one per swimmer in file order, and the deleted swimmers share one line. An
    // inactive swimmer is kept with a warning, while an entry the event no longer takes is
    // dropped.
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
    // Cat keeps every entry except the one in girls10.
    EXPECT_EQ(cathy.entryCount(), catherine->entryCount() - 1);
}

// A text the reader would not give back is never written, nor "?" for a
// letter the code page lacks: the save refuses, the file stays as it was,
// and the swimmer or the key is named with the value and why. Letters the
// code page has are written and read back as they stand.
TEST_F(SquadEntryFileTest, TextsTheReaderWouldNotGiveBackAreRefusedNamed)
{
    // The first save fixes the bytes that each refused case below must leave untouched.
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
        // The second swimmer carries the case's name, and Ann, already written, comes first.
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
        // On a refusal, Gold.ini keeps the bytes of the first save and New.ini is never made.
        EXPECT_EQ(readFile(meetFolder + "Gold.ini"), text);
        EXPECT_FALSE(QFile::exists(meetFolder + "New.ini"));
    }
}
