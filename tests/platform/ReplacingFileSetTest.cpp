#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "support/KilledAtStep.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// A reader of the folder that takes every file as its own: the lines'
// shapes alone decide.
bool anyFile(const QString &, const QString &)
{
    return true;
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
    EXPECT_TRUE(ReplacingFileSet::finish(meet, anyFile, &error));
    const QString journal = meet + "/" + ReplacingFileSet::journalName();
    writeFile(journal, "one-name-only\n");
    EXPECT_FALSE(ReplacingFileSet::finish(meet, anyFile, &error));
    EXPECT_TRUE(error.contains(journal)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(journal));
}

// A journal comes with a meet folder sent from anywhere: one naming a file
// outside its folder is refused with that name, and none of its renames is
// made, not even those inside the folder; the journal stays to be seen.
TEST(ReplacingFileSet, AJournalNamingAFileOutsideItsFolderIsRefusedAndTouchesNothing)
{
    const struct
    {
        const char *line;
        const char *named;
    } crafted[] = {
        {"Gold.ini ../Corvalin.mdb 0", "../Corvalin.mdb"},
        {"../Corvalin.mdb Gold.ini", "../Corvalin.mdb"},
        {"Gold.ini sub/../../Corvalin.mdb 0", "sub/../../Corvalin.mdb"},
        {"Gold.ini %2E%2E%2FCorvalin.mdb 0", "../Corvalin.mdb"},
        {"Gold.ini sub/Gold.ini 0", "sub/Gold.ini"},
        {"Gold.ini . 0", "."},
    };
    for (const auto &[line, named] : crafted) {
        SCOPED_TRACE(line);
        TestFolders folders;
        const QString club = folders.path("");
        const QString meet = club + "meet";
        QDir().mkpath(meet + "/sub");
        writeFile(club + "Corvalin.mdb", "the club");
        writeFile(meet + "/Gold.ini", "gold");
        writeFile(meet + "/new.tmp", "new");
        const QString journal = meet + "/" + ReplacingFileSet::journalName();
        writeFile(journal, QByteArray("new.tmp relays.ini 0\n") + line + "\n");
        QString error;
        EXPECT_FALSE(ReplacingFileSet::finish(meet, anyFile, &error));
        EXPECT_TRUE(error.contains(QString(" %1, a file outside its folder").arg(named))) << error.toStdString();
        EXPECT_TRUE(error.contains(journal)) << error.toStdString();
        EXPECT_EQ(readFile(club + "Corvalin.mdb"), "the club");
        EXPECT_EQ(readFile(meet + "/Gold.ini"), "gold");
        EXPECT_EQ(readFile(meet + "/new.tmp"), "new");
        EXPECT_FALSE(QFile::exists(meet + "/relays.ini"));
        EXPECT_FALSE(QFile::exists(meet + "/sub/Gold.ini"));
        EXPECT_TRUE(QFile::exists(journal));
    }
}

// A journal line that is no rename a set writes (a file's own temporary onto
// it, a file onto its aside name), or one of a file the reader does not own,
// refuses the journal, named, and none of its renames is made.
TEST(ReplacingFileSet, AJournalOfRenamesNoSetWritesIsRefusedWhole)
{
    const struct
    {
        const char *line;
        const char *named;
    } crafted[] = {
        {"x.tmp Corvalin.mdb 0", "x.tmp onto Corvalin.mdb"},
        {"Gold.ini.corvalin-save-abc Gold.ini 0", "Gold.ini.corvalin-save-abc onto Gold.ini"},
        {"Gold.ini.corvalin-save-abcdef Valin6.ini 0", "Gold.ini.corvalin-save-abcdef onto Valin6.ini"},
        {"Gold.ini Valin6.ini 0", "Gold.ini onto Valin6.ini"},
        {"Gold.ini Gold.ini.replacedx 0", "Gold.ini onto Gold.ini.replacedx"},
        {"Corvalin.mdb.corvalin-save-abcdef Corvalin.mdb 0", "Corvalin.mdb.corvalin-save-abcdef onto Corvalin.mdb"}, // not the reader's
        {"Corvalin.mdb Corvalin.mdb.replaced 0", "Corvalin.mdb onto Corvalin.mdb.replaced"},
    };
    const auto notTheDatabase = [](const QString &landing, const QString &target) {
        return !landing.endsWith("Corvalin.mdb") && !target.endsWith("Corvalin.mdb");
    };
    for (const auto &[line, named] : crafted) {
        SCOPED_TRACE(line);
        TestFolders folders;
        const QString meet = folders.path("meet/");
        QDir().mkpath(meet);
        for (const char *name : {"Corvalin.mdb", "Valin6.ini", "Gold.ini", "Gold.ini.corvalin-save-abc",
                                 "Gold.ini.corvalin-save-abcdef", "Corvalin.mdb.corvalin-save-abcdef", "x.tmp",
                                 "relays.ini.corvalin-save-sound1"})
            writeFile(meet + name, name);
        const QString journal = meet + ReplacingFileSet::journalName();
        writeFile(journal, QByteArray("relays.ini.corvalin-save-sound1 relays.ini 0\n") + line + "\n");
        QString error;
        EXPECT_FALSE(ReplacingFileSet::finish(meet, notTheDatabase, &error));
        EXPECT_TRUE(error.contains(QString("puts %1").arg(named))) << error.toStdString();
        EXPECT_TRUE(error.contains(journal)) << error.toStdString();
        EXPECT_EQ(readFile(meet + "Corvalin.mdb"), "Corvalin.mdb");
        EXPECT_EQ(readFile(meet + "Valin6.ini"), "Valin6.ini");
        EXPECT_EQ(readFile(meet + "Gold.ini"), "Gold.ini");
        EXPECT_FALSE(QFile::exists(meet + "relays.ini"));
        EXPECT_TRUE(QFile::exists(journal));
    }
}

namespace {

// The set's files are made whole and listed, and the process ends before
// the first of them is renamed: as the next start finds the folder.
void killedBeforeTheRenames(const QString &gold, const QString &relays)
{
    const auto killed = [&] {
        ReplacingFileSet set(QFileInfo(gold).absolutePath());
        ReplacingFile::write(gold, "new gold", nullptr, &set);
        ReplacingFile::write(relays, "new relays", nullptr, &set);
        // The journal made, synced and put in place; then the first rename.
        endProcessAtStep(4);
        set.commit();
        ::_exit(0);
    };
    EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
}

QStringList temporariesIn(const QString &folder)
{
    return QDir(folder).entryList({"*" + ReplacingFile::temporaryMarker() + "*"}, QDir::Files | QDir::Hidden);
}

// A meet folder holding Gold.ini and relays.ini as they were before a save.
struct OldMeetFolder
{
    OldMeetFolder()
    {
        QDir().mkpath(meet);
        writeFile(gold, "old gold");
        writeFile(relays, "old relays");
    }
    TestFolders folders;
    const QString meet = folders.path("meet");
    const QString gold = meet + "/Gold.ini";
    const QString relays = meet + "/relays.ini";
};

} // namespace

// A journal's files wait for finish() however old they are: clearing them as
// left behind would leave a journal naming files that are gone. One that is
// gone all the same is said, never taken for a file renamed already.
TEST(ReplacingFileSet, AJournalsFilesAreNeverClearedAsStaleAndALostOneIsSaid)
{
    const OldMeetFolder folder;
    const QString &meet = folder.meet;
    const QString &gold = folder.gold;
    const QString &relays = folder.relays;
    killedBeforeTheRenames(gold, relays);
    const QStringList waiting = temporariesIn(meet);
    ASSERT_EQ(waiting.size(), 2);
    for (const QString &name : waiting) {
        QFile file(meet + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-10 * ReplacingFile::staleSeconds), QFileDevice::FileModificationTime);
    }
    ReplacingFile::clearStaleIn(meet);
    ReplacingFile::removeTemporariesOf(gold);
    EXPECT_EQ(temporariesIn(meet), waiting);
    QString error;
    ASSERT_TRUE(ReplacingFileSet::finish(meet, anyFile, &error)) << error.toStdString();
    EXPECT_EQ(readFile(gold), "new gold");
    EXPECT_EQ(readFile(relays), "new relays");

    // The new relays.ini removed by another hand before finish().
    killedBeforeTheRenames(gold, relays);
    for (const QString &name : temporariesIn(meet)) {
        if (name.startsWith("relays.ini"))
            QFile::remove(meet + "/" + name);
    }
    EXPECT_FALSE(ReplacingFileSet::finish(meet, anyFile, &error));
    EXPECT_TRUE(error.contains("relays.ini was lost")) << error.toStdString();
    EXPECT_EQ(readFile(gold), "new gold");
    EXPECT_EQ(readFile(relays), "new relays");
    EXPECT_FALSE(QFile::exists(meet + "/" + ReplacingFileSet::journalName()));
}

// No journal holds files written over where they stand: a set takes such a
// file only as its one file, and refuses it beside any other at commit,
// naming the folder, before anything is written.
TEST(ReplacingFileSet, AFileWrittenOverIsCommittedOnlyAsTheSetsOneFile)
{
    const OldMeetFolder folder;
    const QString &meet = folder.meet;
    const QString &gold = folder.gold;
    const QString &relays = folder.relays;
    const auto refused = [&](const std::function<void(ReplacingFileSet &)> &collect) {
        {
            ReplacingFileSet set(meet);
            collect(set);
            EXPECT_FALSE(set.commit());
            EXPECT_TRUE(set.errorString().contains("the folder " + meet + " takes no new file")) << set.errorString().toStdString();
            EXPECT_FALSE(set.pending());
        }
        EXPECT_EQ(readFile(gold), "old gold");
        EXPECT_EQ(readFile(relays), "old relays");
        EXPECT_EQ(QDir(meet).entryList(QDir::Files | QDir::Hidden), QStringList({"Gold.ini", "relays.ini"}));
    };
    refused([&](ReplacingFileSet &set) {
        ASSERT_TRUE(set.addOver(gold, "new gold", nullptr));
        ASSERT_TRUE(set.addOver(relays, "new relays", nullptr));
    });
    refused([&](ReplacingFileSet &set) {
        ASSERT_TRUE(ReplacingFile::write(relays, "new relays", nullptr, &set));
        ASSERT_TRUE(set.addOver(gold, "new gold", nullptr));
    });

    ReplacingFileSet alone(meet);
    ASSERT_TRUE(alone.addOver(gold, "new gold", nullptr));
    EXPECT_EQ(readFile(gold), "old gold");
    ASSERT_TRUE(alone.commit());
    EXPECT_EQ(readFile(gold), "new gold");
}

// In a folder the user may only write the files of, a file of a set is
// written over where it stands at commit, the only file of its set.
TEST(ReplacingFileSet, AFolderThatTakesNoNewFileIsWrittenOverAtCommit)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes in any folder";
    const OldMeetFolder folder;
    const QString &meet = folder.meet;
    const QString &gold = folder.gold;
    const QString &relays = folder.relays;
    QFile::setPermissions(meet, QFile::ReadOwner | QFile::ExeOwner);
    const auto writable = qScopeGuard([&] { QFile::setPermissions(meet, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    {
        ReplacingFileSet both(meet);
        ASSERT_TRUE(ReplacingFile::write(gold, "new", nullptr, &both));
        ASSERT_TRUE(ReplacingFile::write(relays, "new", nullptr, &both));
        EXPECT_FALSE(both.commit());
        EXPECT_EQ(readFile(gold), "old gold");
        EXPECT_EQ(readFile(relays), "old relays");
    }
    ReplacingFileSet set(meet);
    ASSERT_TRUE(ReplacingFile::write(gold, "new", nullptr, &set));
    EXPECT_EQ(readFile(gold), "old gold");
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(readFile(gold), "new");
}
