#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class Database;
class Meet;
class QObject;

// The one road by which the main window's current meet changes: Select meet,
// the meet editor and the entry wizard's "Select different meet". First every
// open window holding work of the current meet is asked
// (UnsavedWork::mayLetMeetGo); a No changes nothing. Then the meet changes,
// its file is recorded for the next start-up, and every follower is told:
// the main window's panels, View meet entries, an open entry wizard.
class MeetChange
{
public:
    explicit MeetChange(Meet &meet) : m_meet(meet) {}

    Meet &meet() const { return m_meet; }

    // What shows the meet or works on it: told after each change, as long
    // as follower lives. A follower given again keeps one place.
    void follow(QObject *follower, std::function<void()> told);

    // Reads the meet file into the meet, with db (none while no database is
    // open). False when the path is empty or a window kept the meet.
    bool select(const QString &path, Database *db);
    // The meet editor on the meet itself: edit gives the file to read again
    // afterwards (empty: none). False when a window kept the meet.
    bool edit(Database *db, const std::function<QString()> &edit);

private:
    void read(const QString &path, Database *db);
    void tellFollowers();

    struct Follower {
        QPointer<QObject> object;
        std::function<void()> told;
    };

    Meet &m_meet;
    QList<Follower> m_followers;
};
