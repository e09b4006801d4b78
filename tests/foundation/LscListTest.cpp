#include "foundation/LscList.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

// Blanks around a line are no part of it: " NE New England" stands for NE,
// never " N". A line that starts with no two-letter code is named; blank
// lines are passed over.
TEST(LscList, EachLineStandsForItsCodeOrIsNamed)
{
    TestFolders folders;
    const QString path = folders.path("lsclist.dat");
    writeFile(path, "\xEF\xBB\xBF CT Connecticut\r\n NE New England  \r\n\r\nAD\r\n1X Nowhere\r\nN Half\r\n \r\n");
    const LscList::Lines lines = LscList::read(path);
    EXPECT_EQ(lines.offered, (QStringList{"CT Connecticut", "NE New England", "AD"}));
    EXPECT_EQ(lines.refused, (QStringList{"1X Nowhere", "N Half"}));
    QStringList codes;
    for (const QString &line : lines.offered)
        codes << LscList::codeOf(line);
    EXPECT_EQ(codes, (QStringList{"CT", "NE", "AD"}));
}

// A missing file offers none; a folder under its name is said.
TEST(LscList, AMissingFileOrAFolderOffersNone)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_TRUE(LscList::read(folders.path("lsclist.dat")).offered.isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
    QDir().mkpath(folders.path("lsclist.dat"));
    EXPECT_TRUE(LscList::read(folders.path("lsclist.dat")).offered.isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains("it is a folder, not a file"));
}
