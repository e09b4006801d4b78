#include "support/windows/Settle.h"

#include "platform/GuardedSlot.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Posted events run in the order posted: the marker's turn ends the wait.
bool postedEventsRun()
{
    QObject marker;
    bool reached = false;
    QMetaObject::invokeMethod(&marker, GuardedSlot(QStringLiteral("settle"), [&reached] { reached = true; }),
                              Qt::QueuedConnection);
    return QTest::qWaitFor([&reached] { return reached; }, 5000);
}

} // namespace

void settle()
{
    // The commit notice, the followers it posts, what they post.
    for (int turn = 0; turn < 3; ++turn)
        ASSERT_TRUE(postedEventsRun()) << "the events posted did not run within the deadline";
}
