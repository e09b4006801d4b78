#include "relays/RelayEntries.h"

#include "entries/EntryClub.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "roster/RosterTables.h"
#include "roster/Squads.h"

#include <array>

namespace {

// Kid keys of the team's computed legs, in leg order.
QList<qint32> legKeys(const RelayEntry &team)
{
    QList<qint32> keys;
    for (int leg = 1; leg <= team.computedCount(); ++leg)
        keys << team.getKidKey(leg);
    return keys;
}

} // namespace

// A squad of ten-year-old girls with known best times at 50 yards, for the
// 200 relays of a yards meet on 4 July 2024.
class RelaySelection : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        RosterTables::createSquadsAndLedger(db, QString());
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Blue')");
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Red')");
        squads.setDB(db);
        squads.setSquadList("Blue");
        addEvent("F", 9, 10, 50, 1);
        freeRelay = addEvent("F", 9, 10, 200, 6);
        medleyRelay = addEvent("F", 9, 10, 200, 7);
        relays.setDB(db);
        relays.setMeet(meet);
        relays.setSquads(squads);
        entries.setDB(db);
        entries.setMeet(meet);
    }

    qint32 girl(const QString &name, std::initializer_list<std::pair<qint16, float>> bestAt50)
    {
        const qint32 key = addKid(name, "Lee", "F", QDate(2014, 1, 1));
        for (const auto &[stroke, time] : bestAt50)
            addSwim(key, yardsMeet, stroke, 50, time, 1);
        return key;
    }

    void enter(std::initializer_list<qint32> keys)
    {
        for (qint32 key : keys) {
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(db);
            swimmer->setMeet(meet, true);
            swimmer->setKid(key, since, meet.MeetDate());
            entries.add(std::move(swimmer));
        }
    }

    RelayEventEntry &teamsOf(const Meet::EventPtr &event, qint16 teams)
    {
        relays.fillAgeGroups();
        relays.fillAgeRelays(1);
        relays.setEvent(event == freeRelay ? 1 : 2);
        relays.createRelays(teams);
        return relays.getRelayEventEntry();
    }

    Squads squads;
    RelayEntries relays;
    clsEntries entries;
    Meet::EventPtr freeRelay;
    Meet::EventPtr medleyRelay;
};

TEST_F(RelaySelection, FreeTeamsTakeTheFastestFourByFourAndAShortTeamHasNoTime)
{
    const qint32 g1 = girl("G1", {{1, 30}});
    const qint32 g2 = girl("G2", {{1, 29}, {1, 35}});
    const qint32 g3 = girl("G3", {{1, 31}});
    const qint32 g4 = girl("G4", {{1, 29}});
    const qint32 g5 = girl("G5", {{1, 33}, {1, 0}});
    const qint32 g6 = girl("G6", {{1, 34}});
    // Faster, but none of them may swim: a boy, a sixteen-year-old, an
    // inactive and an unattached girl, a girl of a squad not chosen, and
    // swims at another distance or course.
    addSwim(addKid("Boy", "Lee", "M", QDate(2014, 1, 1)), yardsMeet, 1, 50, 20, 1);
    addSwim(addKid("Old", "Lee", "F", QDate(2008, 1, 1)), yardsMeet, 1, 50, 20, 1);
    db.execute("UPDATE Kids SET Active = 0 WHERE KidKey = ?", {girl("Gone", {{1, 20}})});
    db.execute("UPDATE Kids SET Attached = 0 WHERE KidKey = ?", {girl("Free", {{1, 20}})});
    addSwim(addKid("Red", "Lee", "F", QDate(2014, 1, 1), 2), yardsMeet, 1, 50, 20, 1);
    addSwim(g6, yardsMeet, 1, 100, 20, 1);
    addSwim(g6, longMeet, 1, 50, 20, 2);

    RelayEventEntry &teams = teamsOf(freeRelay, 2);
    relays.computeRelays(entries);
    const RelayEntry &a = *teams.getRelayEntry(1);
    const RelayEntry &b = *teams.getRelayEntry(2);
    EXPECT_EQ(legKeys(a), QList<qint32>({g2, g4, g1, g3}));
    EXPECT_EQ(a.getLeg(1)->getName(), "G2 Lee");
    EXPECT_EQ(relays.cellValue(0, 1), "1:59.00");
    EXPECT_EQ(legKeys(b), QList<qint32>({g5, g6}));
    EXPECT_FLOAT_EQ(b.storedTime(), 10000);
    EXPECT_EQ(relays.cellValue(1, 1), "NT");

    // Recomputed with fewer swimmers: no one of the earlier run stays.
    db.execute("UPDATE Kids SET Active = 0 WHERE KidKey IN (?, ?)", {g4, g5});
    relays.computeRelays(entries);
    EXPECT_EQ(legKeys(a), QList<qint32>({g2, g1, g3, g6}));
    EXPECT_EQ(relays.cellValue(0, 1), "2:04.00");
    EXPECT_EQ(b.computedCount(), 0);
    EXPECT_EQ(b.nameCount(), 0);
    EXPECT_EQ(relays.cellValue(1, 1), "NT");

    squads.clearSquadList();
    relays.computeRelays(entries);
    EXPECT_EQ(a.computedCount(), 0);
    EXPECT_EQ(relays.cellValue(0, 1), "NT");
}

// Swimmers without a birthday (none, or the 1-1-1900 an import stores) are
// left out of an age group's teams and named, however fast.
TEST_F(RelaySelection, SwimmersWithoutABirthdayAreLeftOutOfAgeGroupTeamsAndNamed)
{
    const std::array<qint32, 4> real{girl("G1", {{1, 30}}), girl("G2", {{1, 31}}), girl("G3", {{1, 32}}),
                                     girl("G4", {{1, 33}})};
    const qint32 zed = addKid("Zed", "Vale", "F", QDate(1900, 1, 1));
    const qint32 nia = addKid("Nia", "Noor", "F", QDate());
    for (const qint32 key : {zed, nia})
        for (const qint16 stroke : {1, 2, 3, 4})
            addSwim(key, yardsMeet, stroke, 50, 20, 1);
    enter({real[0], real[1], real[2], real[3], zed, nia});

    for (const Meet::EventPtr &event : {freeRelay, medleyRelay}) {
        SCOPED_TRACE(event->eventnumber());
        RelayEventEntry &teams = teamsOf(event, 2);
        relays.computeRelays(entries);
        QList<qint32> chosen = legKeys(*teams.getRelayEntry(1)) + legKeys(*teams.getRelayEntry(2));
        EXPECT_FALSE(chosen.contains(zed));
        EXPECT_FALSE(chosen.contains(nia));
        EXPECT_TRUE(relays.selectionShortfall().contains(
            QStringLiteral("No birthday is stored for Zed Vale, Nia Noor: left out of the teams of event %1")
                .arg(event->eventnumber())))
            << relays.selectionShortfall().toStdString();
    }
}

TEST_F(RelaySelection, MedleyTeamsKeepTheFastestCompleteCandidateAndUseNoSwimmerTwice)
{
    const qint32 k1 = girl("K1", {{2, 30}, {4, 29}});
    const qint32 k2 = girl("K2", {{3, 35}});
    const qint32 k3 = girl("K3", {{4, 31}, {1, 27}});
    const qint32 k4 = girl("K4", {{1, 28}, {2, 33}});
    const qint32 k5 = girl("K5", {{3, 38}});
    // Fastest in back (and free), but relay-only: no individual entry.
    const qint32 relayOnly = girl("R", {{2, 20}, {1, 26}});
    // Fastest in breast, but scratched.
    const qint32 scratched = girl("S", {{3, 25}});
    enter({k1, k2, k3, k4, k5, relayOnly, scratched});
    entries.find(relayOnly)->scratchAll();
    entries.find(relayOnly)->setRelayOnly(true);
    entries.find(scratched)->scratchAll();

    teamsOf(medleyRelay, 3);
    relays.computeRelays(entries);
    RelayEventEntry &teams = relays.getRelayEventEntry();
    ASSERT_EQ(teams.count(), 3);
    // Candidates 1 to 3 all sum to 2:04.00; the first built wins. The fourth
    // lacks a fly leg and never wins over a complete team.
    EXPECT_EQ(legKeys(*teams.getRelayEntry(1)), QList<qint32>({k1, k2, k3, k4}));
    EXPECT_EQ(relays.cellValue(0, 1), "2:04.00");
    // Four timed legs: their sum is the team's time in relays.ini as in every
    // entry file (it was saved as NT).
    ASSERT_TRUE(relays.saveRelays(meetFolder + "relays.ini"));
    const QByteArray saved = readFile(meetFolder + "relays.ini");
    EXPECT_TRUE(saved.contains(QStringLiteral("A= 204; %1, 30, %2, 35, %3, 31, %4, 28\r\n").arg(k1).arg(k2).arg(k3).arg(k4).toLatin1()))
        << saved.toStdString();
    // Team B finds only K5 left; it shows no time and is saved without one.
    // K5 swims breaststroke, leg 2: the backstroke place stays empty.
    EXPECT_EQ(legKeys(*teams.getRelayEntry(2)), QList<qint32>({0, k5}));
    EXPECT_EQ(relays.cellValue(1, 1), "NT");
    EXPECT_FLOAT_EQ(teams.getRelayEntry(2)->storedTime(), 10000);
    EXPECT_EQ(teams.getRelayEntry(3)->computedCount(), 0);
    EXPECT_EQ(relays.cellValue(2, 0) + relays.cellValue(2, 1), "CNT");

    // The free relay takes the relay-only swimmer.
    teamsOf(freeRelay, 1);
    relays.computeRelays(entries);
    EXPECT_EQ(relays.getRelayEventEntry().getRelayEntry(1)->getKidKey(1), relayOnly);
}

// Whichever candidate wins, the team's legs stand in medley order: back,
// breast, fly, free, each swimmer on the stroke chosen for them. The star is
// fastest in every stroke and far ahead in one, so the candidate that starts
// with that stroke wins.
TEST_F(RelaySelection, MedleyLegsStandInMedleyOrderWhicheverCandidateWins)
{
    const qint32 back = girl("Back", {{2, 40}});
    const qint32 breast = girl("Breast", {{3, 40}});
    const qint32 fly = girl("Fly", {{4, 40}});
    const qint32 free = girl("Free", {{1, 40}});
    enter({back, breast, fly, free});
    const std::array<qint32, 4> specialists{back, breast, fly, free};
    const std::array<qint16, 4> medleyStrokes{2, 3, 4, 1};
    for (std::size_t starStroke = 0; starStroke < 4; ++starStroke) {
        SCOPED_TRACE(starStroke);
        const qint32 star = girl(QStringLiteral("Star%1").arg(starStroke), {});
        for (std::size_t s = 0; s < 4; ++s)
            addSwim(star, yardsMeet, medleyStrokes[s], 50, s == starStroke ? 30 : 39, 1);
        enter({star});

        teamsOf(medleyRelay, 1);
        relays.computeRelays(entries);
        const RelayEntry &team = *relays.getRelayEventEntry().getRelayEntry(1);
        QList<qint32> expected;
        for (std::size_t s = 0; s < 4; ++s)
            expected << (s == starStroke ? star : specialists[s]);
        EXPECT_EQ(legKeys(team), expected);
        EXPECT_EQ(relays.cellValue(0, 1), "2:30.00");
        db.execute("UPDATE Kids SET Active = 0 WHERE KidKey = ?", {star});
    }
}

// A team left without four swimmers is said, with what a relay swimmer needs;
// swimmers not marked Attached are counted apart.
TEST_F(RelaySelection, TeamsLeftShortSayWhy)
{
    const qint32 fast = girl("Fast", {{1, 30}});
    for (const char *name : {"U1", "U2", "U3"})
        db.execute("UPDATE Kids SET Attached = 0 WHERE KidKey = ?", {girl(name, {{1, 31}})});
    teamsOf(freeRelay, 1);
    relays.computeRelays(entries);
    EXPECT_EQ(relays.selectionShortfall(),
              "Team A of event 2 (Girls 9- 10 200 Free Relay) could not be given four swimmers and has no entry time: "
              "only 1 swimmer of the chosen squads qualifies.\n\nA relay swimmer is active and marked Attached, of the "
              "event's sex and ages on the meet date, and has a time at 50 in YDS.\n3 more would qualify if marked "
              "Attached.");

    for (const char *name : {"A1", "A2", "A3"})
        girl(name, {{1, 32}});
    relays.computeRelays(entries);
    EXPECT_EQ(relays.selectionShortfall(), "");
    EXPECT_EQ(legKeys(*relays.getRelayEventEntry().getRelayEntry(1)).first(), fast);
}
