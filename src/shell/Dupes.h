#pragma once

#include "roster/kids.h"

#include <QList>
#include <QString>

#include <functional>

class Database;

// Removing duplicate swim times and relay results.
class Dupes
{
public:
    using Status = std::function<void(const QString &)>;

    // A swim or relay result that repeats another and would be removed.
    struct Duplicate
    {
        enum class Kind { Swim, Relay };
        Kind kind = Kind::Swim;
        qint32 key = 0;
        QString text; // who, what, time and meet date, as the question lists it
    };

    // Keeps the database and opens the whole swimmer table on it.
    void setDB(Database &db);
    // Finds, swimmer by swimmer, every swim that repeats the time, meet date,
    // stroke and distance of the swim it is compared with (the course is not
    // compared), then every relay result that repeats another of the same
    // meet, event, team and time. Swims are compared with swims only: a split
    // stored inside a longer swim is never taken for a swim, nor kept in its
    // place; splits go with their swim. Tells the status each swimmer's
    // nickname and last name. Nothing is removed.
    QList<Duplicate> find(const Status &status = {});
    // Removes what find found: each swim with its splits, each relay with its
    // legs, all in one transaction; gives the number of swims and relays
    // removed.
    int remove(const QList<Duplicate> &found);

private:
    void findSwimmer(qint32 kidKey, const QString &name, QList<Duplicate> &found);
    void findRepeatedRelays(QList<Duplicate> &found);

    Database *m_db = nullptr;
    kids m_swimmers;
};
