#include "support/windows/Settle.h"

#include "platform/GuardedSlot.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace {

constexpr int DeadlineMs = 5000;

// Counts the events delivered to any object but the marker of a round.
class Delivered : public QObject
{
public:
    explicit Delivered(const QObject &marker) : m_marker(marker) { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_marker)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject &m_marker;
};

// One round: every event posted before the marker runs (posted events run
// in the order posted), then the timers due by then. False at the deadline.
bool roundRuns(const QDeadlineTimer &deadline, int &delivered)
{
    QObject marker;
    bool reached = false;
    const Delivered seen(marker);
    QMetaObject::invokeMethod(&marker, GuardedSlot(QStringLiteral("settle"), [&reached] { reached = true; }),
                              Qt::QueuedConnection);
    // No sleep between turns: a round is short, so a timer that repeats
    // (a cursor's blink) seldom falls in it.
    while (!reached) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
    }
    QCoreApplication::processEvents();
    // Objects let go (deleteLater) go, as the event loop would take them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delivered = seen.count;
    return true;
}

} // namespace

void settle()
{
    // What a round runs was posted by the round before: the wait ends with
    // a round that runs nothing but its marker.
    const QDeadlineTimer deadline(DeadlineMs);
    for (;;) {
        int delivered = 0;
        ASSERT_TRUE(roundRuns(deadline, delivered)) << "the events posted did not run within the deadline";
        if (delivered == 0)
            return;
        ASSERT_FALSE(deadline.hasExpired()) << "events were still being posted at the deadline";
    }
}
