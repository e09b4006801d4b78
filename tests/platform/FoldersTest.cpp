#include "platform/Folders.h"
#include "support/TestFolders.h"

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
