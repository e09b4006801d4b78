#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "support/KilledAtStep.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// A write that fails at any step says the system's reason, keeps the old
// file as it was and leaves nothing beside it; one that does not fail puts
// the new file in place with the old one's permissions.
TEST(ReplacingFile, AFailedWriteSaysWhyKeepsTheOldFileAndLeavesNothing)
{
    using Step = ReplacingFile::Step;
    struct Case
    {
        Step step;
        int error;
        QString reason;
    };
    const Case cases[] = {
        {Step::Create, EACCES, "Permission denied"},
        {Step::Sync, ENOSPC, "No space left on device"},
        {Step::Rename, EIO, "Input/output error"},
    };
    TestFolders folders;
    const QString path = folders.path("club/Valin6.ini");
    writeFile(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        ReplacingFile::setStepHook([&](Step step, const QString &target) {
            EXPECT_EQ(target, path);
            return step == c.step ? c.error : 0;
        });
        QString error;
        EXPECT_FALSE(ReplacingFile::write(path, "new", &error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(readFile(path), "old");
        EXPECT_EQ(filesIn(folders.path("club")), QStringList{"Valin6.ini"});
    }
    ReplacingFile::setStepHook(nullptr);

    QString error;
    EXPECT_FALSE(ReplacingFile::write(folders.path("no such folder/Valin6.ini"), "new", &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(ReplacingFile::write(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(filesIn(folders.path("club")), QStringList{"Valin6.ini"});
}

// A file under a new name gets its folder made, and never takes the place of
// a file of that name that appeared while it was written.
TEST(ReplacingFile, ANewFileMakesItsFolderAndReplacesNothing)
{
    TestFolders folders;
    const QString path = folders.path("Printouts/Roster.pdf");
    ReplacingFile first(path);
    first.setNewFile();
    ASSERT_TRUE(first.open());
    first.device().write("mine");
    writeFile(path, "another copy's");
    EXPECT_FALSE(first.commit());
    EXPECT_EQ(first.errorString(), "File exists");
    EXPECT_EQ(readFile(path), "another copy's");
    EXPECT_EQ(filesIn(folders.path("Printouts")), QStringList{"Roster.pdf"});
}

// A kill at any step of a write (the process ended there, no destructor
// run) leaves the old file whole under its name; the temporary file it left
// is cleared once stale, when the file is next written.
TEST(ReplacingFile, AKillAtAnyStepLeavesTheOldFileWhole)
{
    TestFolders folders;
    const QString folder = folders.path("club");
    const QString path = folder + "/Valin6.ini";
    for (int stop = 1; stop <= 3; ++stop) {
        SCOPED_TRACE(stop);
        writeFile(path, "old");
        EXPECT_EXIT(
            {
                endProcessAtStep(stop);
                ReplacingFile::write(path, "new");
                ::_exit(0);
            },
            testing::ExitedWithCode(KilledAtStep), "");
        EXPECT_EQ(readFile(path), "old");
        const QStringList left = filesIn(folder);
        ASSERT_EQ(left.size(), stop == 1 ? 1 : 2) << left.join(", ").toStdString();
        if (stop == 1)
            continue;
        const QString temporary = folder + "/" + left.at(1);
        EXPECT_TRUE(temporary.startsWith(path + ReplacingFile::temporaryMarker()));
        QFile old(temporary);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ReplacingFile::staleSeconds),
                                    QFileDevice::FileModificationTime));
        old.close();
        ASSERT_TRUE(ReplacingFile::write(path, "next"));
        EXPECT_EQ(filesIn(folder), QStringList{"Valin6.ini"});
    }
}
