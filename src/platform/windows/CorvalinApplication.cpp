#include "platform/windows/CorvalinApplication.h"

#include "platform/CommandGuard.h"

CorvalinApplication::CorvalinApplication(int &argc, char **argv) : QApplication(argc, argv) {}

namespace {

struct Delivery
{
    CorvalinApplication &application;
    QObject *receiver;
    QEvent *event;
    bool handled;
};

} // namespace

bool CorvalinApplication::notify(QObject *receiver, QEvent *event)
{
    // Called for every event, mouse moves included: the edge costs no
    // allocation, only a failure does.
    Delivery delivery{*this, receiver, event, false};
    CommandGuard::atEdge(
        [](void *context) {
            auto &delivery = *static_cast<Delivery *>(context);
            delivery.handled = delivery.application.deliver(delivery.receiver, delivery.event);
        },
        &delivery);
    return delivery.handled;
}

bool CorvalinApplication::deliver(QObject *receiver, QEvent *event)
{
    return QApplication::notify(receiver, event);
}
