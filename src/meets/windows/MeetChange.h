#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Meet;
class QObject;

// The one road by which the main window's current meet changes: Select meet,
// the meet editor, the entry wizard's "Select different meet", the prices
// stored when an entry is printed, the meet read at start-up and after Open
// database. First every open window holding work of the current meet is
// asked (UnsavedWork::mayLetMeetGo); a No changes nothing. Then the meet
// changes, its file is recorded for the next start-up, and every follower is
// told: the main window's panels, View meet entries, an open entry wizard.
// Everyone else reads the meet, never writes it.
class MeetChange
{
public:
    explicit MeetChange(Meet &meet) : m_meet(meet) {}

    const Meet &meet() const { return m_meet; }

    // The meet's file and events: what a window holding work of the meet
    // knows of it; another layout is another meet to that work.
    static QStringList layout(const Meet &meet);

    // What shows the meet or works on it: told after each change, as long
    // as follower lives. A follower given again keeps one place.
    void follow(QObject *follower, std::function<void()> told);

    // Reads the meet file into the meet, with db (none while no database is
    // open). False when the path is empty or a window kept the meet.
    bool select(const QString &path, Database *db);
    // The meet editor on the meet itself: edit gives the file to read again
    // afterwards (empty: none). The editor asks the windows holding work of
    // the meet itself, when its Save or Open is to change the meet, not when
    // it opens.
    bool edit(Database *db, const std::function<QString(Meet &)> &edit);
    // The meet file recorded in the settings, read when the program starts
    // and after another database was opened: nothing was open on a meet to
    // ask. An empty path, or the file the meet was read from already,
    // changes nothing but the database; another empty path empties the meet.
    void readRecorded(const QString &path, Database *db);
    // A part of the meet changed where it stands by the window that shows
    // it (the prices typed when an entry is printed, written into its file at
    // once): every other follower is told; the changer shows it already.
    void changePart(const QObject *changer, const std::function<void(Meet &)> &change);
    // The open database the meet's dialogs take (none: nullptr).
    void setDB(Database *db);

private:
    void read(const QString &path, Database *db);
    void tellFollowers(const QObject *except = nullptr);

    struct Follower {
        QPointer<QObject> object;
        std::function<void()> told;
    };

    Meet &m_meet;
    QList<Follower> m_followers;
};
