#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Until commit nothing of the set is in place; a set dropped leaves the old
// files and no temporary file. A file of another folder, or a file written
// twice, is not the set's to hold.
TEST(ReplacingFileSet, FilesTakeTheirPlaceTogetherOnlyAtCommit)
{
    TestFolders folders;
    const QString meet = folders.path("meet/");
    QDir().mkpath(meet);
    const QString gold = meet + "Gold.ini";
    const QString relays = meet + "relays.ini";
    const QString elsewhere = folders.path("Valin6.ini");
    writeFile(gold, "old");
    {
        ReplacingFileSet dropped(meet);
        ASSERT_TRUE(ReplacingFile::write(gold, "new", nullptr, &dropped));
        EXPECT_EQ(readFile(gold), "old");
    }
    EXPECT_EQ(QDir(meet).entryList(QDir::Files | QDir::Hidden), QStringList({"Gold.ini"}));

    ReplacingFileSet set(meet);
    ASSERT_TRUE(ReplacingFile::write(gold, "new", nullptr, &set));
    ASSERT_TRUE(ReplacingFile::write(relays, "new", nullptr, &set));
    QString error;
    EXPECT_FALSE(ReplacingFile::write(gold, "again", &error, &set));
    EXPECT_TRUE(error.contains("written twice")) << error.toStdString();
    EXPECT_FALSE(ReplacingFile::write(elsewhere, "now", &error, &set));
    EXPECT_TRUE(error.contains("is not in the folder")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_FALSE(QFile::exists(relays));
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(readFile(gold), "new");
    EXPECT_EQ(readFile(relays), "new");
    EXPECT_EQ(QDir(meet).entryList(QDir::Files | QDir::Hidden), QStringList({"Gold.ini", "relays.ini"}));
    EXPECT_FALSE(ReplacingFile::write(gold, "late", &error, &set));
    EXPECT_EQ(readFile(gold), "new");
}

// A journal that cannot be carried out is said with its path and kept, so
// nothing is lost; a folder without one has nothing to finish.
TEST(ReplacingFileSet, AJournalThatCannotBeCarriedOutIsSaidAndKept)
{
    TestFolders folders;
    const QString meet = folders.path("meet");
    QDir().mkpath(meet);
    QString error;
    EXPECT_TRUE(ReplacingFileSet::finish(meet, &error));
    const QString journal = meet + "/" + ReplacingFileSet::journalName();
    writeFile(journal, "one-name-only\n");
    EXPECT_FALSE(ReplacingFileSet::finish(meet, &error));
    EXPECT_TRUE(error.contains(journal)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(journal));
}
