#include "platform/SingleInstance.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>

#include <gtest/gtest.h>

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    TestFolders folders;
    auto first = std::make_unique<SingleInstance>(folders.scratch());
    ASSERT_TRUE(first->tryLock());
    SingleInstance second(folders.scratch());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_TRUE(second.tryLock());
}

TEST(SingleInstance, LockOfADeadProcessIsTakenOver)
{
    TestFolders folders;
    SingleInstance copy(folders.scratch());
    // A lock file left behind by a process that no longer runs.
    writeFile(copy.lockPath(), "999999\ncorvalin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_TRUE(copy.tryLock());
}

// Two sessions with runtime folders of their own (one without XDG_RUNTIME_DIR
// falls back to another) still work on the one club database and meets.
TEST(SingleInstance, SecondCopyWithAnotherRuntimeFolderIsRefused)
{
    TestFolders folders;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
    const QString one = folders.path("run-one");
    const QString other = folders.path("run-other");
    for (const QString &folder : {one, other}) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("XDG_RUNTIME_DIR", one.toUtf8());
    SingleInstance first;
    ASSERT_TRUE(first.tryLock());
    qputenv("XDG_RUNTIME_DIR", other.toUtf8());
    SingleInstance second;
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(second.lockPath().startsWith(folders.data()));
}
