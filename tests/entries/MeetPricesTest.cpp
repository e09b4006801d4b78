#include "entries/MeetPrices.h"
#include "entries/clsEntries.h"
#include "meets/Meet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

// Prices typed go out with the meet's save, its .vs6 and .vs4 as one set:
// a save refused leaves both files, and the meet's prices, as they were.
TEST(MeetPrices, TypedPricesAreSavedWithTheMeetOrNotAtAll)
{
    TestFolders folders;
    ScriptedUi::install();
    QDir().mkpath(folders.path("Spring"));
    Meet meet;
    meet.setMeetname("Spring");
    meet.setMeetDate(QDate(2024, 4, 6));
    meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    meet.setFilename(folders.path("Spring/Spring"));
    writeFile(folders.path("Spring/Spring.vs4"), "Corv 4.0\r\n");
    ASSERT_TRUE(meet.saveMeet());
    clsEntries entries;
    entries.setMeet(meet);

    EXPECT_EQ(MeetPrices::take({"2.5", "6", "1.5", "4"}, entries, meet), "");
    const QByteArray vs6 = readFile(folders.path("Spring/Spring.vs6"));
    const QByteArray vs4 = readFile(folders.path("Spring/Spring.vs4"));
    for (const char *key : {"eventPrice= 2.5\r\n", "distancePrice= 6\r\n", "perSwimmerPrice= 1.5\r\n", "relayPrice= 4\r\n"})
        EXPECT_TRUE(vs6.contains(key)) << key;
    EXPECT_TRUE(vs4.startsWith("Corv 4.0\r\nSpring\r\n"));

    // An event name the .vs4 cannot hold refuses the save whole.
    meet.getEvent(1)->setName("Final A");
    const QString said = MeetPrices::take({"3", "6", "1.5", "4"}, entries, meet);
    EXPECT_TRUE(said.startsWith("Could not save the meet file ")) << said.toStdString();
    EXPECT_TRUE(said.contains("Number=Final A")) << said.toStdString();
    EXPECT_EQ(readFile(folders.path("Spring/Spring.vs6")), vs6);
    EXPECT_EQ(readFile(folders.path("Spring/Spring.vs4")), vs4);
    EXPECT_EQ(meet.eventPrice().toString(2), "2.50");
}
