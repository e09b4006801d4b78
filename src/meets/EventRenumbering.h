#pragma once

#include "meets/EntryFileOwner.h"
#include "meets/Meet.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// How the meet editor renumbered a meet's events (events inserted before
// others or deleted): the number each event the meet had when it was read
// has now, 0 for an event deleted since. The squad entry files and
// relays.ini of the meet's folder name events by number and follow it.
class EventRenumbering
{
public:
    EventRenumbering() = default;
    // From the events as they stood (in order, numbered from 1) to the meet
    // as it stands, whose files are in folder.
    EventRenumbering(const QString &folder, const std::vector<Meet::EventPtr> &before, const Meet &after);

    // Every event of before keeping its number but `dropped`: what the entry
    // files hold of that one event.
    static EventRenumbering droppingOne(const QString &folder, const std::vector<Meet::EventPtr> &before,
                                       const Meet::EventPtr &dropped, const Meet &meet);

    // The folder of the entry files that follow.
    QString folder() const { return m_folder; }
    // Whose entry files follow: the meet's, of the club whose database the
    // meet was read with; another club's keep their numbers.
    const EntryFileOwner &owner() const { return m_owner; }
    // The number event `old` has now; 0 for an event deleted, or for a
    // number the meet never had.
    qint16 newNumber(qint16 old) const;
    // True when some event has another number now or is gone.
    bool changesAnything() const;
    // The events the files are made for once they follow
    // (EntryFileOwner::eventsOf the meet as it stands).
    QString events() const { return m_events; }

    // The meet's events in order, to compare with later.
    static std::vector<Meet::EventPtr> eventsOf(const Meet &meet);

private:
    QString m_folder;
    EntryFileOwner m_owner;
    std::vector<qint16> m_newNumbers; // index: old number - 1
    QString m_events;
};
