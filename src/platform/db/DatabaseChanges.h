#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <utility>

template <typename Work>
class GuardedSlot;

// Tells the windows that show stored rows that rows were committed through a
// database's connection, so that they read them again. It speaks once control
// is back in the event loop, once for any number of commits made meanwhile.
class DatabaseChanges : public QObject
{
    Q_OBJECT

public:
    // How a window follows the commits: each follower reads again in an event
    // of its own, behind its own guard, so one whose reading fails keeps none
    // of the others from reading. A receiver following with the same words
    // again keeps its one connection.
    template <typename Work>
    QMetaObject::Connection follow(QObject *receiver, GuardedSlot<Work> slot)
    {
        const Follower key{receiver, slot.what()};
        if (const auto found = m_followers.constFind(key); found != m_followers.cend() && *found)
            return *found;
        // Followers closed meanwhile are forgotten.
        m_followers.removeIf([](const auto &follower) { return !follower.value(); });
        const QMetaObject::Connection connection =
            connect(this, &DatabaseChanges::committed, receiver, std::move(slot), Qt::QueuedConnection);
        m_followers.insert(key, connection);
        return connection;
    }

signals:
    void committed();

private:
    using Follower = std::pair<const QObject *, QString>;
    QHash<Follower, QMetaObject::Connection> m_followers;
};
