#include "support/windows/CommitsTold.h"

#include "platform/GuardedSlot.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

void waitUntilCommitsTold(Database &db)
{
    // Followers are told in the order they followed: the last one told ends
    // the wait.
    QObject last;
    bool told = false;
    db.changes().follow(&last, GuardedSlot(QStringLiteral("wait for the commits"), [&told] { told = true; }));
    EXPECT_TRUE(QTest::qWaitFor([&told] { return told; }, 5000)) << "no commit was told";
}
