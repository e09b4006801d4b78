/*
 * Wraps work in a QObject that runs it on a QEvent::User, then sends that event at once, so the
 * work runs inside the application's own event delivery.
 */
#include "support/windows/AtTheEdge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class EdgeWork : public QObject
{
public:
    explicit EdgeWork(const std::function<void()> &work) : m_work(work) {}

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_work();
        return true;
    }

private:
    const std::function<void()> &m_work;
};

} // namespace

void atTheEdge(const std::function<void()> &work)
{
    EdgeWork receiver(work);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
}
