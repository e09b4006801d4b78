#include "foundation/IniFile.h"
#include "foundation/ReplacingFile.h"
#include "foundation/ReplacingFileSet.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

bool setKey(const QString &path, const char *value)
{
    return IniFile(path).write("Meet", "Name", std::optional<QByteArray>(value));
}

} // namespace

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
    writeFile(gold, "[Meet]\r\nName=old\r\n");
    {
        ReplacingFileSet dropped(meet);
        ASSERT_TRUE(setKey(gold, "new"));
        ASSERT_TRUE(setKey(elsewhere, "now"));
        EXPECT_EQ(readFile(gold), "[Meet]\r\nName=old\r\n");
        EXPECT_EQ(readFile(elsewhere), "[Meet]\r\nName=now\r\n");
    }
    EXPECT_EQ(QDir(meet).entryList(QDir::Files | QDir::Hidden), QStringList({"Gold.ini"}));

    ReplacingFileSet set(meet);
    ASSERT_TRUE(setKey(gold, "new"));
    ASSERT_TRUE(setKey(relays, "new"));
    IniFile twice(gold);
    EXPECT_FALSE(twice.write("Meet", "Date", std::optional<QByteArray>("x")));
    EXPECT_TRUE(twice.errorString().contains("written twice")) << twice.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(relays));
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(readFile(gold), "[Meet]\r\nName=new\r\n");
    EXPECT_EQ(readFile(relays), "[Meet]\r\nName=new\r\n");
    EXPECT_EQ(QDir(meet).entryList(QDir::Files | QDir::Hidden), QStringList({"Gold.ini", "relays.ini"}));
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
