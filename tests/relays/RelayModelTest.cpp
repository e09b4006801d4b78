#include "relays/KidsUsed.h"
#include "relays/RelayEntries.h"
#include "relays/RelayTeamsModel.h"

#include "entries/EntryClub.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/file.h"
#include "meets/EntryFileOwner.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "foundation/SizeLimitedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QBuffer>

namespace {

RelayEntryPtr teamWithLegs(std::initializer_list<std::pair<qint32, float>> legs, float stored = 10000)
{
    auto team = std::make_shared<RelayEntry>();
    team->setTime(stored);
    qint16 position = 1;
    for (const auto &[kidKey, time] : legs)
        team->addEntry(position++, kidKey, time, QString());
    return team;
}

} // namespace

TEST(RelayTeam, EntryTimeComesFromFourLegsElseNTElseTheStoredTime)
{
    struct Case
    {
        RelayEntryPtr team;
        float expected;
    } cases[] = {
        {teamWithLegs({}, 65.32f), 65.32f},
        {teamWithLegs({{1, 30}, {2, 31}, {3, 32}}, 55), 0},
        {teamWithLegs({{1, 30}, {2, 31}, {3, 32}, {4, 33}}, 55), 206},
        // A leg without a time counts no seconds, and leaves legCount short.
        {teamWithLegs({{1, 30}, {2, 31}, {3, 32}, {4, 10000}}), 133},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(c.team->getTime(), c.expected);
    EXPECT_EQ(cases[3].team->legCount(), 3);
    EXPECT_EQ(cases[2].team->legCount(), 4);
}

TEST(RelayTeam, AddEntryReplacesInPlaceAppendsAndRefusesASwimmerTwice)
{
    RelayEntryPtr team = teamWithLegs({{11, 30}, {12, 31}});
    EXPECT_FALSE(team->addEntry(4, 12, 29, "again"));
    EXPECT_EQ(team->computedCount(), 2);
    EXPECT_TRUE(team->addEntry(4, 13, 32, "third"));
    EXPECT_EQ(team->getKidKey(3), 13);
    EXPECT_TRUE(team->addEntry(3, 14, 33, "swap"));
    // One object in both lists: the named swimmer changed too.
    EXPECT_EQ(team->getEntryleg(3)->getKidKey(), 14);
    EXPECT_EQ(team->getKidKey(4), 0);
    EXPECT_EQ(team->getEntryleg(5), nullptr);
    EXPECT_EQ(team->getLeg(0), nullptr);

    KidsUsed used;
    used.Addkid(0);
    used.Addkid(70000);
    EXPECT_FALSE(used.isUsed(0));
    EXPECT_TRUE(used.isUsed(70000));
}

class RelayStep : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 9, 10, 100, 1);
        freeRelay = addEvent("F", 9, 10, 200, 6);
        medley = addEvent("M", 11, 12, 200, 7);
        mixed = addEvent("N", 9, 10, 200, 6);
        relays.setMeet(meet);
    }

    // Chooses the relay event of that number among the age group's relays.
    void choose(qint16 eventNumber)
    {
        for (int g = 1; g <= int(relays.fillAgeGroups().size()); ++g) {
            relays.fillAgeRelays(g);
            for (int i = 1;; ++i) {
                relays.setEvent(i);
                if (!relays.getEvent())
                    break;
                if (relays.getEvent()->eventnumber() == eventNumber)
                    return;
            }
        }
        FAIL() << "no relay event " << eventNumber;
    }

    QString iniPath() const { return meetFolder + "relays.ini"; }
    // relays.ini holding text, read; what the reader said.
    QStringList readText(const QByteArray &text)
    {
        writeFile(iniPath(), text);
        file stored;
        stored.setFile(iniPath());
        return relays.readRelays(stored);
    }

    RelayEntries relays;
    Meet::EventPtr freeRelay;
    Meet::EventPtr medley;
    Meet::EventPtr mixed;
};

TEST_F(RelayStep, ListsEachAgeGroupsRelayEventsAndMakesTeams)
{
    const QStringList groups = relays.fillAgeGroups();
    EXPECT_EQ(relays.fillAgeGroups(), groups);
    ASSERT_EQ(groups.size(), 2);
    const QStringList lines = relays.fillAgeRelays(1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "2 F\t" + freeRelay->AgeString() + " 200\tFree Relay");

    choose(2);
    EXPECT_EQ(relays.getEntryCount(), 0);
    EXPECT_EQ(relays.rowCount(), 0);
    relays.createRelays(2);
    choose(3);
    relays.createRelays(0);
    EXPECT_EQ(relays.count(), 2);
    choose(2);
    relays.createRelays(3);
    // Made again, the event moves to the end of the model's order.
    EXPECT_EQ(relays.getRevEntry(2)->getEventNumber(), 2);
    EXPECT_EQ(relays.getEntryCount(), 3);
    EXPECT_EQ(relays.cellValue(2, 0), "C");
    EXPECT_EQ(relays.cellValue(2, 1), "NT");

    relays.deleteRow(1);
    EXPECT_EQ(relays.cellValue(0, 0) + relays.cellValue(1, 0), "AC");
    choose(1 + 3);
    EXPECT_EQ(relays.rowCount(), 0);
    EXPECT_EQ(relays.getRelayEventEntry().count(), 0);
}

TEST_F(RelayStep, TypedTimesAreReadAsSwimTimes)
{
    choose(2);
    relays.createRelays(2);
    const struct
    {
        QString typed;
        float stored;
        QString shown;
    } cases[] = {
        {"1:05.32", 105.32f, "1:05.32"},
        {"105.32", 105.32f, "1:05.32"},
        {"58.7", 58.7f, "58.70"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(relays.writeData(0, c.typed));
        EXPECT_FLOAT_EQ(relays.getRelayEventEntry().getRelayEntry(1)->storedTime(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(relays.cellValue(0, 1), c.shown) << c.typed.toStdString();
    }
    EXPECT_FALSE(relays.writeData(2, "1:00.00"));

    // The grid's Seed cell reads as step 4's seed cells: text that is no time
    // is refused with their message and the team keeps its time; NT is a time.
    ScriptedUi &ui = ScriptedUi::install();
    RelayTeamsModel grid;
    grid.setRelays(&relays);
    for (const QString typed : {"abc", "1:2:3", "65.32"}) {
        EXPECT_FALSE(grid.setData(grid.index(0, 1), typed)) << typed.toStdString();
        EXPECT_EQ(ui.messages().last(), "\"" + typed + "\" is not a time: type the seed time as 1:05.32 or 32.10, "
                                        "or NT. The seed time stays 58.70.");
        EXPECT_FALSE(relays.writeData(0, typed));
    }
    EXPECT_EQ(relays.cellValue(0, 1), "58.70");
    EXPECT_TRUE(grid.setData(grid.index(0, 1), "NT"));
    EXPECT_EQ(relays.cellValue(0, 1), "NT");
    EXPECT_EQ(ui.messages().size(), 3);

    // A time typed over a computed team's is the team's entry time from then
    // on, as "Use this time as entry time" makes it; its swimmers stay.
    RelayEntry &team = *relays.getRelayEventEntry().getRelayEntry(2);
    for (qint16 leg = 1; leg <= 4; ++leg)
        team.addEntry(leg, leg, 30, QString());
    EXPECT_EQ(relays.cellValue(1, 1), "2:00.00");
    relays.writeData(1, "1:58.00");
    EXPECT_EQ(relays.cellValue(1, 1), "1:58.00");
    EXPECT_EQ(team.nameCount(), 4);
}

TEST_F(RelayStep, EntrantsAreOfTheEventsSexAndAgeAndRelayOnlyOrEntered)
{
    const qint32 girl = addKid("Ann", "Lee", "F", QDate(2014, 1, 1));
    const qint32 scratchedGirl = addKid("Bea", "Lee", "F", QDate(2014, 2, 1));
    const qint32 relayOnlyBoy = addKid("Cal", "Lee", "M", QDate(2014, 3, 1));
    const qint32 oldGirl = addKid("Dee", "Lee", "F", QDate(2008, 1, 1));
    addSwim(girl, yardsMeet, 1, 100, 110, 1);
    addSwim(scratchedGirl, yardsMeet, 1, 100, 111, 1);
    addSwim(oldGirl, yardsMeet, 1, 100, 100, 1);
    clsEntries list;
    list.setDB(db);
    list.setMeet(meet);
    for (qint32 key : {girl, scratchedGirl, relayOnlyBoy, oldGirl}) {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, true);
        swimmer->setKid(key, since, meet.MeetDate());
        list.add(std::move(swimmer));
    }
    list.find(scratchedGirl)->scratchAll();
    list.find(relayOnlyBoy)->setRelayOnly(true);
    relays.setEntries(list);

    choose(2);
    EXPECT_EQ(relays.getEntrants(), 1);
    choose(4);
    EXPECT_EQ(relays.getEntrants(), 2);
}

TEST_F(RelayStep, RelaysIniIsWrittenAsStatedAndReadBackEqual)
{
    choose(2);
    relays.createRelays(3);
    RelayEventEntry &free = relays.getRelayEventEntry();
    RelayEntry &a = *free.getRelayEntry(1);
    for (auto [leg, key, time] : {std::tuple{1, 12, 28.5f}, {2, 40, 27.9f}, {3, 7, 26.8f}, {4, 19, 27.0f}})
        a.addEntry(qint16(leg), key, time, "name");
    a.setTime(150.2f);
    free.getRelayEntry(2)->setTime(20000);
    RelayEntry &c = *free.getRelayEntry(3);
    for (qint16 leg = 1; leg <= 4; ++leg) {
        auto named = std::make_shared<RelayLeg>();
        named->setLeg(100 + leg, 0);
        c.addLeg(named);
    }
    choose(3);
    relays.createRelays(1);
    RelayEntry &medleyA = *relays.getRelayEventEntry().getRelayEntry(1);
    for (qint16 leg = 1; leg <= 3; ++leg)
        medleyA.addEntry(leg, 50 + leg, 35, QString());

    ASSERT_TRUE(relays.saveRelays(iniPath()));
    EXPECT_EQ(readFile(iniPath()), QByteArray("[Meet]\r\nRelays= 2\r\nCourse=YDS\r\n"
                                              "[Relay 1]\r\nEvent= 2\r\nTeams= 3\r\n"
                                              "A= 150.2; 12, 28.5, 40, 27.9, 7, 26.8, 19, 27\r\nANames= 12, 28.5, 40, 27.9, 7, 26.8, 19, 27\r\n"
                                              "B= 10000;\r\nBNames=\r\n"
                                              "C= 10000;\r\nCNames= 101, 0, 102, 0, 103, 0, 104, 0\r\n"
                                              "[Relay 2]\r\nEvent= 3\r\nTeams= 1\r\n"
                                              "A= 10000;\r\nANames= 51, 35, 52, 35, 53, 35\r\n"));
    EXPECT_FLOAT_EQ(free.getRelayEntry(2)->getTime(), 10000);

    RelayEntries back;
    back.setMeet(meet);
    file stored;
    stored.setFile(iniPath());
    back.readRelays(stored);
    ASSERT_EQ(back.count(), 2);
    const RelayEventEntryPtr first = back.getRevEntry(1);
    ASSERT_EQ(first->count(), 3);
    const RelayEntryPtr readA = first->getRelayEntry(1);
    EXPECT_FLOAT_EQ(readA->getTime(), a.getTime());
    for (int leg = 1; leg <= 4; ++leg) {
        EXPECT_EQ(readA->getKidKey(leg), a.getKidKey(leg));
        EXPECT_FLOAT_EQ(readA->getLeg(leg)->getTime(), a.getLeg(leg)->getTime());
        EXPECT_EQ(first->getRelayEntry(3)->getEntryleg(leg)->getKidKey(), 100 + leg);
    }
    EXPECT_EQ(first->getRelayEntry(2)->computedCount(), 0);
    const RelayEntryPtr readMedley = back.getRevEntry(2)->getRelayEntry(1);
    // A team of fewer than four keeps the swimmers named for it, as shown
    // and exported before it was saved.
    EXPECT_EQ(readMedley->computedCount(), 0);
    ASSERT_EQ(readMedley->nameCount(), 3);
    for (int leg = 1; leg <= 3; ++leg)
        EXPECT_EQ(readMedley->getEntryleg(leg)->getKidKey(), 50 + leg);
    EXPECT_FLOAT_EQ(readMedley->getTime(), 10000);
    // The event numbers find their teams again.
    back.fillAgeGroups();
    back.fillAgeRelays(1);
    back.setEvent(1);
    EXPECT_EQ(back.getEntryCount(), 3);
}

TEST_F(RelayStep, RewritingASmallerModelLeavesNoStaleSectionsOrKeys)
{
    choose(2);
    relays.createRelays(3);
    choose(3);
    relays.createRelays(2);
    ASSERT_TRUE(relays.saveRelays(iniPath()));
    relays.deleteRow(0);
    choose(2);
    relays.createRelays(1);
    relays.createRelays(0);
    ASSERT_TRUE(relays.saveRelays(iniPath()));
    const QByteArray text = readFile(iniPath());
    EXPECT_EQ(text, QByteArray("[Meet]\r\nRelays= 2\r\nCourse=YDS\r\n[Relay 1]\r\nEvent= 3\r\nTeams= 1\r\nA= 10000;\r\nANames=\r\n"
                               "[Relay 2]\r\nEvent= 2\r\nTeams= 0\r\n"));

    RelayEntries empty;
    ASSERT_TRUE(empty.saveRelays(iniPath()));
    EXPECT_EQ(readFile(iniPath()), QByteArray("[Meet]\r\nRelays= 0\r\n"));

    file missing;
    missing.setFile(meetFolder + "none.ini");
    relays.readRelays(missing);
    EXPECT_EQ(relays.count(), 0);
}

// Teams saved for the meet's earlier course keep their swimmers but not
// times summed in that course, which would go out as times of the new one.
TEST_F(RelayStep, TimesOfAnotherCourseThanTheMeetsAreTakenOffAndNamed)
{
    choose(2);
    relays.createRelays(2);
    RelayEntry &a = *relays.getRelayEventEntry().getRelayEntry(1);
    for (qint16 leg = 1; leg <= 4; ++leg)
        a.addEntry(leg, 10 + leg, 56.38f, "name");
    // Team B picked by hand: named legs only, their sum its entry time.
    RelayEntry &b = *relays.getRelayEventEntry().getRelayEntry(2);
    for (qint16 leg = 1; leg <= 4; ++leg) {
        auto named = std::make_shared<RelayLeg>();
        named->setLeg(30 + leg, 33);
        b.addLeg(named);
    }
    b.useAsEntryTime(212);
    ASSERT_TRUE(relays.saveRelays(iniPath()));
    file stored;
    stored.setFile(iniPath());
    RelayEntries same;
    same.setMeet(meet);
    EXPECT_EQ(same.readRelays(stored), QStringList());
    EXPECT_GT(same.getRevEntry(1)->getRelayEntry(1)->getTime(), 0);

    meet.setCourse("LCM");
    RelayEntries later;
    later.setMeet(meet);
    EXPECT_EQ(later.readRelays(stored),
              QStringList{"The relay times saved were YDS times and the meet is LCM now: relay teams A of event 2, B of event 2 keep "
                          "their swimmers and have no entry time (NT) until they are computed or picked again."});
    // No leg keeps a yard time to be saved, summed or sent as metres.
    for (int position : {1, 2}) {
        const RelayEntryPtr team = later.getRevEntry(1)->getRelayEntry(position);
        EXPECT_FLOAT_EQ(team->getTime(), 0);
        ASSERT_EQ(team->nameCount(), 4);
        EXPECT_EQ(team->getEntryleg(4)->getKidKey(), position == 1 ? 14 : 34);
        for (int leg = 1; leg <= 4; ++leg)
            EXPECT_FLOAT_EQ(team->getEntryleg(leg)->getTime(), 0) << position << " " << leg;
    }
    ASSERT_TRUE(later.saveRelays(iniPath()));
    const QByteArray saved = readFile(iniPath());
    EXPECT_TRUE(saved.contains("Course=LCM\r\n"));
    EXPECT_TRUE(saved.contains("A= 0;\r\nANames= 11, 0, 12, 0, 13, 0, 14, 0\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("B= 0;\r\nBNames= 31, 0, 32, 0, 33, 0, 34, 0\r\n")) << saved.toStdString();
}

TEST_F(RelayStep, AnEventHasAtMostTheTeamsALetterCanName)
{
    // Team 27 would be keyed "[" and team 33 "a", the key of team 1.
    choose(2);
    relays.createRelays(30);
    EXPECT_EQ(relays.getEntryCount(), RelayEntry::MaxTeams);
    EXPECT_EQ(relays.cellValue(RelayEntry::MaxTeams - 1, 0), "Z");
    ASSERT_TRUE(relays.saveRelays(iniPath()));

    writeFile(iniPath(), "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= 40\r\nA= 129;\r\nZ= 128;\r\n");
    file stored;
    stored.setFile(iniPath());
    relays.readRelays(stored);
    ASSERT_EQ(relays.count(), 1);
    ASSERT_EQ(relays.getRevEntry(1)->count(), RelayEntry::MaxTeams);
    EXPECT_FLOAT_EQ(relays.getRevEntry(1)->getRelayEntry(RelayEntry::MaxTeams)->getTime(), 128);
    EXPECT_TRUE(relays.saveRelays(iniPath()));
}

// Team times at the ends of their range read back as written, saved and read
// again; a time no swim can be (seconds of 60 or more, an exponent, a sign)
// is named with the file and read as NT.
TEST_F(RelayStep, TeamTimesReadBackAndTimesNoSwimCanBeAreNamedAsNT)
{
    const QStringList said = readText("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= 7\r\nA= .01;\r\n"
                                      "B= 9959.99;\r\nC= 10000;\r\nD= 75.5;\r\nE= 1e2;\r\nF= +5;\r\nG= 160;\r\n");
    ASSERT_EQ(relays.count(), 1);
    const auto timesRead = [this] {
        std::vector<float> read;
        for (int team = 1; team <= relays.getRevEntry(1)->count(); ++team)
            read.push_back(relays.getRevEntry(1)->getRelayEntry(team)->getTime());
        return read;
    };
    const std::vector<float> expected{0.01f, 9959.99f, 10000, 10000, 10000, 10000, 10000};
    EXPECT_EQ(timesRead(), expected);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith("Could not read everything in the relay teams file "
                                        + QDir::toNativeSeparators(iniPath())));
    for (const char *named : {"[Relay 1] D= 75.5; could", "[Relay 1] E= 1e2; could", "[Relay 1] F= +5; could",
                              "[Relay 1] G= 160; could"})
        EXPECT_TRUE(said.first().contains(named)) << named << "\n" << said.first().toStdString();
    EXPECT_FALSE(said.first().contains("A= .01") || said.first().contains("C= 10000"));

    ASSERT_TRUE(relays.saveRelays(iniPath()));
    EXPECT_TRUE(readText(readFile(iniPath())).isEmpty());
    EXPECT_EQ(timesRead(), expected);

    // A team's or a leg's time the reader would not take is written as the
    // NT it reads, never as it stands; a leg's kid key it would not take
    // leaves the file as it was, named.
    const qint32 ida = addKid("Ida", "Ray", "F", QDate(2014, 3, 3), 1);
    RelayEntry &team = *relays.getRevEntry(1)->getRelayEntry(1);
    team.setTime(75.5f);
    ASSERT_TRUE(team.addEntry(1, ida, 80, "Ida Ray"));
    ASSERT_TRUE(relays.saveRelays(iniPath()));
    const QByteArray written = readFile(iniPath());
    EXPECT_TRUE(written.contains("A= 10000;\r\nANames= " + QByteArray::number(ida) + ", 10000\r\n")) << written.toStdString();
    EXPECT_TRUE(readText(written).isEmpty());
    EXPECT_FLOAT_EQ(relays.getRevEntry(1)->getRelayEntry(1)->getTime(), 10000);
    EXPECT_EQ(relays.getRevEntry(1)->getRelayEntry(1)->getEntryleg(1)->getKidKey(), ida);
    ASSERT_TRUE(relays.getRevEntry(1)->getRelayEntry(1)->addEntry(2, -3, 30, "?"));
    QString error;
    EXPECT_FALSE(relays.saveRelays(iniPath(), &error));
    EXPECT_TRUE(error.startsWith("the teams hold values the file cannot: [Relay 1] ANames=")) << error.toStdString();
    EXPECT_TRUE(error.contains("\"-3\" is not a kid key")) << error.toStdString();
    EXPECT_EQ(readFile(iniPath()), written);
}

// A text the reader would not give back is never written: a team whose four
// legs' keys and times run past the 79 characters the reader takes of a
// value, a meet file whose name the code page cannot hold (the file would
// read as another meet's). The file stays as it was and the value is named.
TEST_F(RelayStep, ValuesTheReaderWouldNotGiveBackLeaveTheFileAsItWas)
{
    readText("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= 1\r\nA= 75.5;\r\n");
    ASSERT_EQ(relays.count(), 1);
    ASSERT_TRUE(relays.saveRelays(iniPath()));
    const QByteArray written = readFile(iniPath());
    struct Case
    {
        const char *what;
        bool longLegs;
        QString meetFile;
        QString named;
    };
    const Case cases[] = {
        {"legs past 79 characters", true, {},
         "ANames= 2000000001, 9959.99, 2000000002, 9959.99, 2000000003, 9959.99, 2000000004, 9959.99: "
         "the file's reader takes 79 characters of a value, and this one has 83"},
        {"a meet file the code page cannot hold", false, QStringLiteral("\u0141\u00f3d\u017a.vs6"),
         QStringLiteral("[Meet] MeetFile=\u0141\u00f3d\u017a.vs6: the file's code page (Windows-1252) has no \u0141 \u017a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RelayEntry &team = *relays.getRevEntry(1)->getRelayEntry(1);
        team.clearAllLegs();
        for (int leg = 1; c.longLegs && leg <= 4; ++leg)
            ASSERT_TRUE(team.addEntry(qint16(leg), 2000000000 + leg, 9959.99f, "Leg"));
        QString error;
        const std::optional<EntryFileOwner> owner =
            c.meetFile.isEmpty() ? std::nullopt : std::optional(EntryFileOwner::ofMeetFile(c.meetFile, "club"));
        EXPECT_FALSE(relays.saveRelays(iniPath(), &error, owner));
        EXPECT_TRUE(error.startsWith("the teams hold values the file cannot: ")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_EQ(readFile(iniPath()), written);
    }
}

// A number of relays.ini that is not what the program writes there is never
// cut to its first digits: it is named, the team gets no time and the leg is
// an empty place.
TEST_F(RelayStep, NumbersThatAreNoneAreNamedNeverCut)
{
    file stored;
    stored.setFile(iniPath());
    writeFile(iniPath(), "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= 2\r\nA= 99x;\r\nANames= 1, 30, 2, 31\r\n"
                         "B= 128;\r\nBNames= 1x, 30, 2, -1\r\n");
    const QStringList said = relays.readRelays(stored);
    ASSERT_EQ(relays.count(), 1);
    const RelayEventEntryPtr event = relays.getRevEntry(1);
    ASSERT_EQ(event->count(), 2);
    EXPECT_FLOAT_EQ(event->getRelayEntry(1)->getTime(), 10000);
    EXPECT_EQ(event->getRelayEntry(1)->getEntryleg(2)->getKidKey(), 2);
    EXPECT_FLOAT_EQ(event->getRelayEntry(2)->getTime(), 128);
    EXPECT_EQ(event->getRelayEntry(2)->getEntryleg(1)->getKidKey(), 0);
    EXPECT_EQ(event->getRelayEntry(2)->getEntryleg(2)->getKidKey(), 0);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.first(), "Could not read everything in the relay teams file " + QDir::toNativeSeparators(iniPath())
                                + ":\n[Relay 1] A= 99x; could not be read; NT is used\n"
                                  "[Relay 1] BNames= 1x, 30, 2, -1 could not be read; an empty place for swimmers 1, 2 is used");

    // A leg dropped for a time that is none is named; the empty names beside
    // it are no fault of their own.
    writeFile(iniPath(), "[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= 1\r\n"
                         "A= 150;1, 30, 2, 1:75, 3, 31, 4, 32\r\nANames=\r\n");
    const QStringList legSaid = relays.readRelays(stored);
    ASSERT_EQ(legSaid.size(), 1);
    EXPECT_EQ(legSaid.first(), "Could not read everything in the relay teams file " + QDir::toNativeSeparators(iniPath())
                                   + ":\n[Relay 1] A= 150;1, 30, 2, 1:75, 3, 31, 4, 32 could not be read; an empty leg for leg 2 "
                                     "is used");

    for (const char *teams : {"2x", "-1", "nan"}) {
        writeFile(iniPath(), QByteArray("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 2\r\nTeams= ") + teams + "\r\nA= 99;\r\n");
        const QStringList teamsSaid = relays.readRelays(stored);
        EXPECT_EQ(relays.getRevEntry(1)->count(), 0) << teams;
        EXPECT_TRUE(teamsSaid.join('\n').contains(QString("[Relay 1] Teams= %1 could not be read; no team is used").arg(teams)))
            << teamsSaid.join('\n').toStdString();
    }
}

TEST_F(RelayStep, TheWebPageListsEachEventOnceByAgeGroupAndSexAndTheCountsGoBySex)
{
    // Each relay event is listed once, under the first age group that takes it.
    addEvent("F", 0, 10, 50, 1);
    addEvent("F", 9, 10, 200, 7);
    choose(2);
    relays.createRelays(3);
    for (qint16 leg = 1; leg <= 4; ++leg)
        relays.getRelayEventEntry().getRelayEntry(1)->addEntry(leg, leg, 30, QString());
    choose(6);
    relays.createRelays(1);
    choose(3);
    relays.createRelays(2);
    relays.loadAgeGroups();
    ASSERT_EQ(relays.ageGroups().size(), 3u);

    QBuffer page;
    page.open(QIODevice::WriteOnly);
    relays.setHtml(page);
    relays.HTprintEntry();
    const QString ages = freeRelay->AgeString();
    const QString expected = "<h3>Relay Entries</h3>\r\n"
                             "<table border>\r\n<tr>\r\n<td> 2. " + ages + " 200 Free Relay</td><td> 6. " + ages
                             + " 200 Medley Relay</td></tr>\r\n"
                               "<tr><td>A. 2:00.00</td><td>A. NT</td></tr>"
                               "<tr><td>B. NT</td><td>-</td>\r\n</tr>"
                               "<tr><td>C. NT</td><td>-</td>\r\n</tr></table>\r\n";
    const QString text = QString::fromLatin1(page.data());
    EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
    // 9-10 F holds both, 11-12 M event 3; the seven age groups and sexes
    // without teams write no empty table.
    EXPECT_EQ(text.count("<table border>"), 2);
    EXPECT_FALSE(text.contains("<tr>\r\n</tr>"));
    EXPECT_EQ(relays.getGirlRelayCount(), 4);
    EXPECT_EQ(relays.getBoyRelayCount(), 2);
    EXPECT_EQ(relays.getNeuterRelayCount(), 0);

    // A second listing lists every event again.
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    relays.setHtml(again);
    relays.HTprintEntry();
    EXPECT_EQ(again.data(), page.data());
}

TEST_F(RelayStep, ARelaysIniTooLargeToReadIsNamedAndNeverSavedOver)
{
    writeFile(iniPath(), "[Meet]\r\nRelays= 1\r\n");
    ASSERT_TRUE(QFile::resize(iniPath(), SizeLimitedFile::largest + 1)); // sparse: no time spent writing it
    file stored;
    stored.setFile(iniPath());
    const QStringList said = relays.readRelays(stored);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Could not read the relay teams file " + QDir::toNativeSeparators(iniPath()) + ": it is larger than "))
        << said[0].toStdString();
    EXPECT_EQ(relays.count(), 0);
    EXPECT_FALSE(relays.saveRelays(iniPath()));
    EXPECT_EQ(QFileInfo(iniPath()).size(), SizeLimitedFile::largest + 1);
}
