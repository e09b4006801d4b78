#include "meets/windows/MeetChange.h"

#include "foundation/SettingsWrites.h"
#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "meets/MeetFileCheck.h"
#include "platform/Ui.h"
#include "platform/windows/UnsavedWork.h"

#include <QFileInfo>

QStringList MeetChange::layout(const Meet &meet)
{
    QStringList shown{meet.getFile().getFile()};
    for (qint16 i = 1; i <= meet.eventCount(); ++i)
        shown << meet.eventName(i);
    return shown;
}

void MeetChange::follow(QObject *follower, std::function<void()> told)
{
    for (Follower &known : m_followers) {
        if (known.object == follower) {
            known.told = std::move(told);
            return;
        }
    }
    m_followers.append({follower, std::move(told)});
}

bool MeetChange::select(const QString &path, Database *db)
{
    if (path.isEmpty())
        return false;
    // A file that is no meet leaves the current meet and the settings as they are.
    if (const QString refused = MeetFileCheck::refusal(path); !refused.isEmpty()) {
        Ui::instance().message(refused, QStringLiteral("Open meet"));
        return false;
    }
    if (!UnsavedWork::mayLetMeetGo())
        return false;
    read(path, db);
    tellFollowers();
    return true;
}

bool MeetChange::edit(Database *db, const std::function<QString(Meet &)> &edit)
{
    // Opening the editor changes nothing: it asks itself, at the Save or Open
    // that changes the meet. The editor works on the meet itself: it has changed even when no file
    // is to be read again.
    const QString path = edit(m_meet);
    if (!path.isEmpty())
        read(path, db);
    tellFollowers();
    return true;
}

void MeetChange::readRecorded(const QString &path, Database *db)
{
    m_meet.setDB(db);
    const QString current = m_meet.getFile().getFile();
    if (path.isEmpty() ? current.isEmpty() : !current.isEmpty() && QFileInfo(path) == QFileInfo(current))
        return;
    m_meet.clear();
    if (!path.isEmpty())
        m_meet.readMeet(path);
    tellFollowers();
}

void MeetChange::setDB(Database *db) { m_meet.setDB(db); }

// The meet is that file now, read whole or not (the reader has said what
// was wrong): the next start-up reads it too.
void MeetChange::read(const QString &path, Database *db)
{
    m_meet.setDB(db);
    m_meet.readMeet(path);
    SettingsWrites::save([&path] { Setupdata().setMeetFile({}, path); });
}

void MeetChange::changePart(const QObject *changer, const std::function<void(Meet &)> &change)
{
    change(m_meet);
    tellFollowers(changer);
}

void MeetChange::tellFollowers(const QObject *except)
{
    m_followers.removeIf([](const Follower &follower) { return follower.object.isNull(); });
    // A follower may add another while told (a window opened meanwhile).
    const QList<Follower> followers = m_followers;
    for (const Follower &follower : followers) {
        if (follower.object && follower.object != except)
            follower.told();
    }
}
