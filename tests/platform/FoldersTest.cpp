#include "platform/Folders.h"
#include "support/FoldersTestAccess.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(Folders, JoinAcceptsEitherSeparator)
{
    struct Case { const char *folder, *name, *expected; };
    const Case cases[] = {
        {"/data", "Valin6.ini", "/data/Valin6.ini"},
        {"/data/", "Valin6.ini", "/data/Valin6.ini"},
        {"c:\\corv4\\bills\\", "corvalin.mdb", "c:/corv4/bills/corvalin.mdb"},
        {"/data", "meets\\Spring.vs6", "/data/meets/Spring.vs6"},
        {"", "file.txt", "file.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Folders::join(c.folder, c.name), QString(c.expected)) << c.folder << " + " << c.name;
}

TEST(Folders, FindsFileWithoutRegardToCase)
{
    TestFolders folders;
    writeFile(folders.path("TEAMLIST.DAT"), "Gold\r\n");
    EXPECT_EQ(Folders::findFile(folders.scratch(), "teamlist.dat"), folders.path("TEAMLIST.DAT"));
    EXPECT_EQ(Folders::findPath(folders.path("TeamList.dat")), folders.path("TEAMLIST.DAT"));
    // The exact name wins; a missing name comes back as asked.
    writeFile(folders.path("teamlist.dat"), "Blue\r\n");
    EXPECT_EQ(Folders::findFile(folders.scratch(), "teamlist.dat"), folders.path("teamlist.dat"));
    EXPECT_EQ(Folders::findFile(folders.scratch(), "relays.ini"), folders.path("relays.ini"));
}

TEST(Folders, WindowsPathsLiveUnderHome)
{
    TestFolders folders;
    EXPECT_EQ(Folders::fromWindowsPath("c:\\corv4\\bills\\corvalin.mdb"), folders.home() + "/corv4/bills/corvalin.mdb");
    EXPECT_EQ(Folders::fromWindowsPath("C:/corv4/meets/"), folders.home() + "/corv4/meets/");
    EXPECT_EQ(Folders::fromWindowsPath("/srv/club/Corvalin.mdb"), QString("/srv/club/Corvalin.mdb"));
}

TEST(Folders, TestFoldersRestoreWhatWasSetBefore)
{
    const QString before = Folders::homeFolder();
    {
        TestFolders folders;
        EXPECT_EQ(Folders::homeFolder(), folders.home());
        EXPECT_EQ(Folders::configFolder(), folders.config());
    }
    EXPECT_EQ(Folders::homeFolder(), before);
}

// What the program keeps in its program folder goes to the user's data
// folder, made on first use, even where the shipped folder is writable (two
// users of one copy must not share their settings); the shipped files are
// read in place.
TEST(Folders, ProgramFolderFilesAreWrittenInTheUsersDataFolderOnly)
{
    TestFolders folders;
    writeFile(folders.program() + "/Ledra6.ini", "[Directory]\r\nDatabase=/club/Corvalin.mdb\r\n[Factors]\r\nY2L=1.11\r\n");
    writeFile(folders.program() + "/ages.dat", "8,10\r\n");
    // An installed file is read-only for the user.
    QFile::setPermissions(folders.program() + "/Ledra6.ini", QFileDevice::ReadOwner | QFileDevice::ReadOther);
    EXPECT_EQ(Folders::shippedFolder(), folders.program());
    EXPECT_FALSE(QFileInfo::exists(folders.data()));
    EXPECT_EQ(FoldersTestAccess::programFolder(), folders.data());
    EXPECT_TRUE(QFileInfo(folders.data()).isDir());
    EXPECT_EQ(Folders::programFile("AGES.DAT"), folders.program() + "/ages.dat");
    EXPECT_EQ(Folders::programFile("lsclist.dat"), folders.data() + "/lsclist.dat");

    // The first write starts from the shipped file, writable, every line kept.
    const QString own = Folders::writableProgramFile("ledra6.INI");
    EXPECT_EQ(own, folders.data() + "/ledra6.INI");
    EXPECT_EQ(readFile(own), readFile(folders.program() + "/Ledra6.ini"));
    EXPECT_TRUE(QFileInfo(own).permissions() & QFileDevice::WriteOwner);
    // From then on the user's copy is the one read, and the shipped one stays.
    writeFile(own, "[Directory]\r\nDatabase=/home/club.mdb\r\n");
    EXPECT_EQ(Folders::programFile("Ledra6.ini"), own);
    EXPECT_TRUE(readFile(folders.program() + "/Ledra6.ini").contains("Y2L"));
}

TEST(Folders, AProgramFolderThatCannotBeMadeIsNotWritten)
{
    TestFolders folders;
    writeFile(folders.path("file"), "x");
    Folders::setProgramFolder(folders.path("file/prefix"));
    EXPECT_EQ(FoldersTestAccess::programFolder(), folders.data());
    EXPECT_EQ(Folders::writableProgramFile("Ledra6.ini"), folders.data() + "/Ledra6.ini");
}
