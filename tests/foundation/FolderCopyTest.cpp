/*
 * Checks FolderCopy. copyToChosenFolder asks for a folder and then copies as copyToFolder does,
 * keeping each file's name. An existing file is replaced only on a Yes to a question that defaults
 * to No. The result lists the copied and kept paths and holds a failure text. ScriptedUi supplies
 * the answers in order and records what was shown.
 */
#include "foundation/FolderCopy.h"
#include "support/DatabaseFileOpens.h"

#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(FolderCopy, CopiesEachFileUnderItsNameReplacingOldOnlyWhenAsked)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("gold.sd3"), "gold");
    writeFile(folders.path("blue.sd3"), "blue");
    QDir().mkpath(folders.path("stick"));
    writeFile(folders.path("stick/gold.sd3"), "old");

    // Answers are used in order: first the folder, then No to replacing gold.sd3.
    ui.answerWith(folders.path("stick"));
    ui.answerNo();
    auto result = FolderCopy::copyToChosenFolder({folders.path("gold.sd3"), folders.path("blue.sd3")}, "Copy", "");
    EXPECT_EQ(result.copied, QStringList{folders.path("stick/blue.sd3")});
    EXPECT_EQ(result.kept, QStringList{folders.path("stick/gold.sd3")});
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(readFile(folders.path("stick/gold.sd3")), "old");
    EXPECT_EQ(readFile(folders.path("stick/blue.sd3")), "blue");
    EXPECT_EQ(ui.questions(), QStringList{"gold.sd3 already exists.\nDo you want to replace it?"});
    // shown()[1] is the replace question, after the folder dialog at [0].
    EXPECT_EQ(ui.shown()[1].byDefault, Ui::DefaultNo);

    ui.answerYes();
    // copyToFolder asks for no folder, so this Yes answers the replace question.
    result = FolderCopy::copyToFolder({folders.path("gold.sd3")}, folders.path("stick"));
    EXPECT_EQ(result.copied, QStringList{folders.path("stick/gold.sd3")});
    EXPECT_EQ(readFile(folders.path("stick/gold.sd3")), "gold");
    // Written under a temporary name: nothing else is left in the folder.
    EXPECT_EQ(QDir(folders.path("stick")).entryList(QDir::Files), QStringList({"blue.sd3", "gold.sd3"}));
}

// A copy that fails leaves the file it was to replace as it was.
TEST(FolderCopy, AFailedCopyKeepsTheOldFile)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    // A folder at the source path cannot be read as a file, so the copy fails before the old
    // gold.sd3 is touched.
    QDir().mkpath(folders.path("gold.sd3")); // cannot be read as a file
    writeFile(folders.path("stick/gold.sd3"), "old");
    ui.answerYes();
    const auto result = FolderCopy::copyToFolder({folders.path("gold.sd3")}, folders.path("stick"));
    EXPECT_TRUE(result.copied.isEmpty());
    EXPECT_TRUE(result.failure.startsWith(folders.path("gold.sd3") + ": ")) << result.failure.toStdString();
    EXPECT_EQ(readFile(folders.path("stick/gold.sd3")), "old");
    EXPECT_EQ(QDir(folders.path("stick")).entryList(QDir::Files), QStringList{"gold.sd3"});
}

// Neither the open database nor a club database is copied over, and the open
// database's files are never read through a descriptor of their own.
TEST(FolderCopy, TheOpenDatabaseIsNeitherCopiedNorReplaced)
{
    TestFolders folders;
    DatabaseFileOpens open;
    ScriptedUi &ui = ScriptedUi::install();
    const QString database = QDir(open.folder()).filePath("Corvalin.mdb");
    writeFile(folders.path("Corvalin.mdb"), "a file of that name");
    // opened() is called here before the copies, and its return value is not used; the check at
    // the end expects opened() to return an empty list.
    open.opened();
    auto result = FolderCopy::copyToFolder({database}, folders.path(""));
    EXPECT_TRUE(result.failure.startsWith(database + ": a file of the open database is not copied"));
    EXPECT_EQ(readFile(folders.path("Corvalin.mdb")), "a file of that name");

    // Copying onto the open database keeps the target and shows a message instead of asking.
    const auto copied = FolderCopy::copyToFolder({folders.path("Corvalin.mdb")}, open.folder());
    EXPECT_EQ(copied.kept, QStringList{database});
    EXPECT_EQ(ui.messages(), QStringList{database + " is the open database. It is not written over: choose another file."});
    EXPECT_EQ(open.opened(), QStringList());
}

TEST(FolderCopy, CancelCopiesNothingAndAMissingFileStopsTheCopy)
{
    TestFolders folders;
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(folders.path("gold.sd3"), "gold");
    QDir().mkpath(folders.path("stick"));
    // An empty answer cancels, so nothing is copied.
    ui.answerWith("");
    EXPECT_TRUE(FolderCopy::copyToChosenFolder({folders.path("gold.sd3")}, "Copy", "").copied.isEmpty());
    EXPECT_TRUE(QDir(folders.path("stick")).isEmpty());

    // gold.sd3 is copied before the missing none.sd3 stops the copy, and the failure names the
    // missing file.
    const auto result = FolderCopy::copyToFolder({folders.path("gold.sd3"), folders.path("none.sd3")}, folders.path("stick"));
    EXPECT_EQ(result.copied, QStringList{folders.path("stick/gold.sd3")});
    EXPECT_TRUE(result.failure.startsWith(folders.path("none.sd3")));

    // Its own folder: the file stays as it is.
    EXPECT_EQ(FolderCopy::copyToFolder({folders.path("gold.sd3")}, folders.path("")).failure, "");
    // Copying a file into its own folder gives no failure and leaves its content unchanged.
    EXPECT_EQ(readFile(folders.path("gold.sd3")), "gold");
}
