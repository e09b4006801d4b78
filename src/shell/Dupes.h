#pragma once

#include "roster/kids.h"

#include <QList>
#include <QString>

#include <functional>

class Database;

// The two maintenance jobs that work on the club database file itself:
// removing duplicate swim times and compacting the file.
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
    // Compacts the open database into a new file and swaps it in; the old
    // file is kept beside it as <root>.mdo (replacing an older one). The
    // database is closed afterwards. The database file exists at its path at
    // every moment: the old file is kept as the copy by a second name (a hard
    // link, else a copy) and the compacted file then renamed over it. A
    // failure at any step leaves the original file at its path and raises
    // the reason. closeDatabase closes it for the one who owns it (by
    // default it is closed here).
    void compact(const std::function<void()> &closeDatabase = {});

    // The points between the steps of compact(), where a test stops it as a
    // crash or a power cut would.
    enum class CompactStep { CopyWritten, DatabaseClosed, OldFileKept, CopyInPlace };
    void setStepHook(std::function<void(CompactStep)> hook) { m_stepHook = std::move(hook); }

    // The pre-compaction copy of a database file: its folder, its name
    // before the first dot, ".mdo".
    static QString copyPath(const QString &databasePath);
    // The compacted file while it is being written beside the database.
    static QString workPath(const QString &databasePath);
    // Removes the work file of a compaction that did not finish, with its
    // journals, and a half-written copy of the old file, when the database
    // itself is at its path (only a running compaction writes them, and none
    // runs at start-up).
    static void removeLeftovers(const QString &databasePath);

private:
    void findSwimmer(qint32 kidKey, const QString &name, QList<Duplicate> &found);
    void findRepeatedRelays(QList<Duplicate> &found);

    void reached(CompactStep step) const;

    Database *m_db = nullptr;
    kids m_swimmers;
    std::function<void(CompactStep)> m_stepHook;
};
