#include "platform/GuardedSlot.h"
#include "support/windows/Settle.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// settle() waits until a round of posted events posts nothing: a chain of
// notices each posting the next, ending in a timer due at once, has run
// whole when it returns, however long the chain.
TEST(Settle, WaitsUntilARoundPostsNothing)
{
    for (const int links : {1, 4, 12}) {
        SCOPED_TRACE(links);
        QObject owner;
        int ran = 0;
        bool timerRan = false;
        std::function<void()> post = [&] {
            QMetaObject::invokeMethod(&owner, GuardedSlot(QStringLiteral("follow"), [&] {
                                          if (++ran < links)
                                              post();
                                          else
                                              QTimer::singleShot(0, &owner, [&timerRan] { timerRan = true; });
                                      }),
                                      Qt::QueuedConnection);
        };
        post();
        settle();
        EXPECT_EQ(ran, links);
        EXPECT_TRUE(timerRan);
    }
}
