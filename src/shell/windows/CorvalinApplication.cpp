#include "shell/windows/CorvalinApplication.h"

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

// Every event passes the edge, a backstop behind each command's own guard:
// it costs no allocation, only a failure does.
bool CorvalinApplication::notify(QObject *receiver, QEvent *event)
{
    Delivery delivery{*this, receiver, event, false};
    CommandGuard::deliver(
        [](void *context) {
            auto &delivery = *static_cast<Delivery *>(context);
            delivery.handled = delivery.application.deliverEvent(delivery.receiver, delivery.event);
        },
        &delivery);
    return delivery.handled;
}

bool CorvalinApplication::deliverEvent(QObject *receiver, QEvent *event)
{
    return QApplication::notify(receiver, event);
}

#include "moc_CorvalinApplication.cpp"
