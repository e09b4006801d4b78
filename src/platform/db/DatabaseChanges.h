#pragma once

#include <QObject>

#include <type_traits>

// Tells the windows that show stored rows that rows were committed through a
// database's connection, so that they read them again. It speaks once control
// is back in the event loop, once for any number of commits made meanwhile.
class DatabaseChanges : public QObject
{
    Q_OBJECT

public:
    // How a window follows the commits: each follower reads again in an event
    // of its own, so one whose reading fails (told at the edge) keeps none of
    // the others from reading. A member slot is connected once however often
    // asked.
    template <typename Receiver, typename Slot>
    QMetaObject::Connection follow(Receiver *receiver, Slot slot)
    {
        if constexpr (std::is_member_function_pointer_v<Slot>)
            return connect(this, &DatabaseChanges::committed, receiver, slot,
                           Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        else
            return connect(this, &DatabaseChanges::committed, receiver, slot, Qt::QueuedConnection);
    }

signals:
    void committed();
};
