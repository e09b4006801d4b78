#include "foundation/FolderCopy.h"

#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(FolderCopy, CopiesEachFileUnderItsNameReplacingOld)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("gold.sd3"), "gold");
    writeFile(folders.path("blue.sd3"), "blue");
    QDir().mkpath(folders.path("stick"));
    writeFile(folders.path("stick/gold.sd3"), "old");

    ui.answerWith(folders.path("stick"));
    const auto result = FolderCopy::copyToChosenFolder({folders.path("gold.sd3"), folders.path("blue.sd3")}, "Copy", "");
    EXPECT_EQ(result.copied.size(), 2);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(readFile(folders.path("stick/gold.sd3")), "gold");
    EXPECT_EQ(readFile(folders.path("stick/blue.sd3")), "blue");
}

TEST(FolderCopy, CancelCopiesNothingAndAMissingFileStopsTheCopy)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("gold.sd3"), "gold");
    QDir().mkpath(folders.path("stick"));
    ui.answerWith("");
    EXPECT_TRUE(FolderCopy::copyToChosenFolder({folders.path("gold.sd3")}, "Copy", "").copied.isEmpty());
    EXPECT_TRUE(QDir(folders.path("stick")).isEmpty());

    const auto result = FolderCopy::copyToFolder({folders.path("gold.sd3"), folders.path("none.sd3")}, folders.path("stick"));
    EXPECT_EQ(result.copied, QStringList{folders.path("stick/gold.sd3")});
    EXPECT_TRUE(result.failure.startsWith(folders.path("none.sd3")));

    // Its own folder: the file stays as it is.
    EXPECT_EQ(FolderCopy::copyToFolder({folders.path("gold.sd3")}, folders.path("")).failure, "");
    EXPECT_EQ(readFile(folders.path("gold.sd3")), "gold");
}
