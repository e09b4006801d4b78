#include "meets/Meet.h"
#include "platform/ReplacingFileSet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

// A meet folder sent by another club may carry a save journal naming a file
// outside it: reading the meet carries none of it out and says which file,
// and the club's database beside the meets is left as it was.
TEST(MeetJournal, AJournalNamingAFileOutsideTheMeetFolderIsRefusedWhenTheMeetIsRead)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    Meet sent;
    sent.setMeetname("Gold Cup");
    sent.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    sent.resetFilename("GoldCup");
    ASSERT_TRUE(sent.saveMeet());
    const QString folder = sent.getPath();
    const QString club = QDir(folder + "..").absoluteFilePath("Corvalin.mdb");
    writeFile(club, "the club's database");
    writeFile(folder + "Gold.ini", "entries");
    writeFile(folder + ReplacingFileSet::journalName(), "Gold.ini ../Corvalin.mdb 0\n");

    Meet read;
    // Read, though not called whole: the journal stays unfinished.
    EXPECT_FALSE(read.readMeet(folder + "GoldCup.vs6"));
    EXPECT_EQ(read.Meetname(), "Gold Cup");
    EXPECT_EQ(readFile(club), "the club's database");
    EXPECT_EQ(readFile(folder + "Gold.ini"), "entries");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("names ../Corvalin.mdb, a file outside its folder")) << ui.messages()[0].toStdString();
}
