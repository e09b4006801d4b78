#include "relays/RelayEntries.h"
#include "relays/RelayExport.h"

#include "entries/EntryClub.h"
#include "foundation/file.h"

namespace {

using RelayExportTest = EntryClub;

} // namespace

// The teams of relays.ini as the entry files take them: events in the file's
// order, teams by letter, the team's time (its four computed legs when it has
// them, NT when it has fewer) and the named swimmers in leg order.
TEST_F(RelayExportTest, EventsTeamsTimesAndNamedLegsInOrder)
{
    writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays= 3\r\n"
                                         "[Relay 1]\r\nEvent= 7\r\nTeams= 3\r\n"
                                         "A= 150.5;\r\nANames= 4, 0, 5, 0, 6, 0, 7, 0\r\n"
                                         "B= 10000;\r\nBNames=\r\n"
                                         "C= 99; 1, 30, 2, 31, 3, 32, 9, 33\r\nCNames= 1, 30, 2, 31, 3, 32, 9, 33\r\n"
                                         "[Relay 2]\r\nEvent= 3\r\nTeams= 1\r\n"
                                         "A= 99; 1, 30, 2, 31, 3, 32, 9, 33\r\nANames= 1, 30, 2, 31, 3, 32, 9, 33\r\n"
                                         "[Relay 3]\r\nEvent= 5\r\nTeams= 0\r\n");
    for (int i = 1; i <= 7; ++i)
        addEvent("F", 9, 10, 200, i % 2 == 1 ? 6 : 1);
    RelayEntries relays;
    relays.setMeet(meet);
    file stored;
    stored.setFile(meetFolder + "relays.ini");
    relays.readRelays(stored);
    // Team 7C loses a leg: its swimmer was deleted.
    relays.getRevEntry(1)->getRelayEntry(3)->dropSwimmers([](qint32 kidKey) { return kidKey == 2; });

    const ExportRelays exported = exportRelays(relays);
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported[0].eventNumber, 7);
    ASSERT_EQ(exported[0].teams.size(), 3u);
    EXPECT_FLOAT_EQ(exported[0].teams[0].time, 150.5f);
    EXPECT_EQ(exported[0].teams[0].legKidKeys, std::vector<qint32>({4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(exported[0].teams[1].time, 10000);
    EXPECT_TRUE(exported[0].teams[1].legKidKeys.empty());
    // Three computed legs of four: no time, written NT (10000) in every file.
    EXPECT_FLOAT_EQ(exported[0].teams[2].time, 10000);
    EXPECT_EQ(exported[1].eventNumber, 3);
    EXPECT_FLOAT_EQ(exported[1].teams[0].time, 206);  // 2:06.00
    EXPECT_EQ(exported[1].teams[0].legKidKeys, std::vector<qint32>({1, 2, 3, 9}));
    EXPECT_TRUE(exported[2].teams.empty());
    EXPECT_EQ(maxRelayTeams(exported), 3u);
}
