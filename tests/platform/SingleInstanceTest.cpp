#include "platform/SingleInstance.h"
#include "support/TestFolders.h"

#include <QFile>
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
