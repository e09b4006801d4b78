#include "meets/Meet.h"
#include "platform/ReplacingFileSet.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

const QByteArray ownEntries = "[Meet]\r\nMeetFile=GoldCup.vs6\r\nEntryCount=0\r\n";

// The folder of the meet Gold Cup, saved as GoldCup.vs6.
QString savedGoldCup()
{
    Meet sent;
    sent.setMeetname("Gold Cup");
    sent.resetFilename("GoldCup");
    EXPECT_TRUE(sent.saveMeet());
    return sent.getPath();
}

} // namespace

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

// A journal inside the meet folder carries out only the renames a save of
// the meet writes: its own temporaries onto the meet file and its own entry
// files, and its entry files set aside. Any other line refuses the journal,
// named, and none of its renames is made, the sound ones before it neither.
TEST(MeetJournal, AJournalRenamingWhatNoSaveOfTheMeetWritesIsRefusedWhole)
{
    const QByteArray otherEntries = "[Meet]\r\nMeetFile=Winter.vs6\r\nEntryCount=0\r\n";
    const struct
    {
        const char *landing;
        QByteArray landingText;
        const char *target;
        const char *named;
    } crafted[] = {
        {"x.tmp", "new", "Corvalin.mdb", "x.tmp onto Corvalin.mdb"},
        {"Corvalin.mdb.corvalin-save-abcdef", ownEntries, "Corvalin.mdb", "onto Corvalin.mdb"},
        {"Valin6.ini.corvalin-save-abcdef", ownEntries, "Valin6.ini", "onto Valin6.ini"},
        {"Silver.ini.corvalin-save-abcdef", ownEntries, "Silver.ini", "onto Silver.ini"},
        {"Gold.ini.corvalin-save-abcdef", otherEntries, "Gold.ini", "onto Gold.ini"},
        {"Silver.ini", {}, "Silver.ini.replaced", "Silver.ini onto Silver.ini.replaced"},
        {"Gold.ini", {}, "Corvalin.mdb", "Gold.ini onto Corvalin.mdb"},
    };
    for (const auto &[landing, landingText, target, named] : crafted) {
        SCOPED_TRACE(landing);
        TestFolders folders;
        ScriptedUi &ui = ScriptedUi::install();
        const QString folder = savedGoldCup();
        const QStringList untouched{"Corvalin.mdb", "Valin6.ini", "Winter.vs6", "Gold.ini", "Silver.ini"};
        writeFile(folder + "Corvalin.mdb", "the club's database");
        writeFile(folder + "Valin6.ini", "[Settings]\r\n");
        writeFile(folder + "Winter.vs6", "[Meet]\r\nName=Winter\r\n");
        writeFile(folder + "Gold.ini", ownEntries);
        writeFile(folder + "Silver.ini", otherEntries);
        if (!landingText.isNull())
            writeFile(folder + landing, landingText);
        // A sound rename first: the meet's own Gold.ini from its temporary.
        writeFile(folder + "Gold.ini.corvalin-save-sound1", ownEntries + "Sound=1\r\n");
        writeFile(folder + ReplacingFileSet::journalName(),
                  QByteArray("Gold.ini.corvalin-save-sound1 Gold.ini 0\n") + landing + ' ' + target + " 0\n");
        QMap<QString, QByteArray> before;
        for (const QString &name : untouched)
            before[name] = readFile(folder + name);

        Meet read;
        EXPECT_FALSE(read.readMeet(folder + "GoldCup.vs6"));
        EXPECT_EQ(read.Meetname(), "Gold Cup");
        for (const QString &name : untouched)
            EXPECT_EQ(readFile(folder + name), before[name]) << name.toStdString();
        EXPECT_FALSE(QFile::exists(folder + target) && QString(target).endsWith(".replaced"));
        EXPECT_TRUE(QFile::exists(folder + "Gold.ini.corvalin-save-sound1"));
        EXPECT_TRUE(QFile::exists(folder + ReplacingFileSet::journalName()));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].contains(named)) << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].contains("nothing of it was done")) << ui.messages()[0].toStdString();
    }
}

// Another meet's save of the folder, stopped with its journal in place, is
// no bad list to this meet: reading it finishes that save, unsaid.
TEST(MeetJournal, AnotherMeetsSaveLeftInTheFolderIsFinishedByThisMeetsRead)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString folder = savedGoldCup();
    writeFile(folder + "Winter.vs6", "[Meet]\r\nName=Winter\r\n");
    writeFile(folder + "Winter.vs6.corvalin-save-abcdef", "[Meet]\r\nName=Winter Open\r\n");
    writeFile(folder + ReplacingFileSet::journalName(), "Winter.vs6.corvalin-save-abcdef Winter.vs6 0\n");
    Meet read;
    EXPECT_TRUE(read.readMeet(folder + "GoldCup.vs6"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(" | ").toStdString();
    EXPECT_EQ(readFile(folder + "Winter.vs6"), "[Meet]\r\nName=Winter Open\r\n");
    EXPECT_FALSE(QFile::exists(folder + ReplacingFileSet::journalName()));
}

// The renames a save of the meet writes are carried out: its own entry file
// from its temporary, and another of its entry files set aside.
TEST(MeetJournal, AJournalOfTheMeetsOwnRenamesIsCarriedOut)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString folder = savedGoldCup();
    writeFile(folder + "Gold.ini", ownEntries);
    writeFile(folder + "Bronze.ini", ownEntries);
    writeFile(folder + "Gold.ini.corvalin-save-abc123", ownEntries + "New=1\r\n");
    writeFile(folder + ReplacingFileSet::journalName(),
              "Gold.ini.corvalin-save-abc123 Gold.ini 0\nBronze.ini Bronze.ini.replaced 0\n");
    Meet read;
    EXPECT_TRUE(read.readMeet(folder + "GoldCup.vs6"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(" | ").toStdString();
    EXPECT_EQ(readFile(folder + "Gold.ini"), ownEntries + "New=1\r\n");
    EXPECT_EQ(readFile(folder + "Bronze.ini.replaced"), ownEntries);
    EXPECT_FALSE(QFile::exists(folder + "Bronze.ini"));
    EXPECT_FALSE(QFile::exists(folder + ReplacingFileSet::journalName()));
}
