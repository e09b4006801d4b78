#include "meets/Age_Groups.h"
#include "foundation/SizeLimitedFile.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Ranges = std::vector<std::pair<int, int>>;

Ranges rangesOf(const Age_Groups::List &groups)
{
    Ranges ranges;
    for (const AgeGroup &group : groups)
        ranges.emplace_back(group.minage(), group.maxage());
    return ranges;
}

} // namespace

TEST(Age_Groups, EditorAndStandardsReadTheSameFileTheirOwnWay)
{
    TestFolders folders;
    writeFile(folders.program() + "/ages.dat", "SENIOR\r\n9,10\r\n11-12\r\nJunk\r\nsenior\n SENIOR\n15,25\n8 , 10\n13/O\n");
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()), Ranges({{0, 99}, {9, 10}, {0, 99}, {15, 99}, {8, 10}}));
    EXPECT_EQ(rangesOf(Age_Groups::standardsPresets()),
              Ranges({{0, 99}, {9, 10}, {11, 12}, {0, 0}, {0, 99}, {0, 99}, {15, 25}, {8, 10}, {13, 99}}));
}

TEST(Age_Groups, KeywordsAndTheFileReadDirectly)
{
    TestFolders folders;
    // An age that is not wholly a number leaves its line out, never cut to
    // its first digits.
    writeFile(folders.path("Ages.DAT"), "OPEN\n1x,12\n9,1O\n,5\nVARSITY\n99999,1\njv\n");
    Age_Groups reader;
    EXPECT_EQ(rangesOf(reader.readAges(folders.path("Ages.DAT"))), Ranges({{0, 120}, {0, 100}, {0, 110}}));
    EXPECT_EQ(rangesOf(reader.groups()), Ranges({{0, 120}, {0, 100}, {0, 110}}));
    EXPECT_TRUE(reader.readAges(folders.path("missing.dat")).empty());
}

// Ages at the ends of their range are offered as written; a line of ages no
// event can hold, or the first above the second, is offered nowhere (the
// meet file would get Minage=-5) and named with the file.
TEST(Age_Groups, AgesNoEventCanHoldAreNamedNeverOffered)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString path = folders.program() + "/ages.dat";
    writeFile(path, "0,120\r\n-5,10\r\n12,10\r\n1e2,200\r\n 9 , 10 \r\n12.5,13\r\n");
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()), Ranges({{0, 120}, {9, 10}}));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().front(), "These lines of " + QDir::toNativeSeparators(path)
                                          + " are no age group (each age a whole number from 0 to 120, the first not "
                                            "above the second) and are not offered:\n-5,10\n12,10\n1e2,200\n12.5,13");
}

// A folder under the file's name is said, and the defaults hold.
TEST(Age_Groups, AFolderNamedAsTheFileIsSaid)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString path = folders.program() + "/ages.dat";
    QDir().mkpath(path);
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()).size(), 7u);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("The file " + path + " is not read: it is a folder, not a file"))
        << ui.messages().front().toStdString();
}

TEST(Age_Groups, DefaultsWithoutTheFile)
{
    TestFolders folders;
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()),
              Ranges({{0, 10}, {11, 12}, {13, 14}, {0, 99}, {0, 120}, {0, 100}, {0, 110}}));
    EXPECT_EQ(rangesOf(Age_Groups::standardsPresets()),
              Ranges({{0, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {15, 18}, {0, 99}, {0, 100}, {0, 110}, {0, 120}}));
}

TEST(Age_Groups, FoundWhateverTheLetterCase)
{
    TestFolders folders;
    writeFile(folders.program() + "/AGES.DAT", "11,12\n");
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()), Ranges({{11, 12}}));
}

TEST(Age_Groups, AFileWithoutUsableLinesGivesNoPresets)
{
    TestFolders folders;
    writeFile(folders.program() + "/ages.dat", "Junk\n\n");
    EXPECT_TRUE(Age_Groups::editorPresets().empty());
}

// Beyond the size rule the file is named once and the defaults hold.
TEST(Age_Groups, AFileTooLargeIsToldAndTheDefaultsHold)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    const QString path = folders.program() + "/ages.dat";
    writeFile(path, "11,12\n");
    QFile grown(path);
    ASSERT_TRUE(grown.resize(SizeLimitedFile::largest + 1));
    EXPECT_EQ(rangesOf(Age_Groups::editorPresets()),
              Ranges({{0, 10}, {11, 12}, {13, 14}, {0, 99}, {0, 120}, {0, 100}, {0, 110}}));
    EXPECT_EQ(rangesOf(Age_Groups::standardsPresets()).size(), 10u);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("The file " + path + " is not read: it is larger than 32 MB"))
        << ui.messages().front().toStdString();
}
