/*
 * Maps each event's number when the meet was read to its number now, so that entry files naming
 * events by number can follow the meet. Events are matched by shared pointer, not by content, and
 * a missing event maps to 0. The constructor compares with the meet as it stands, droppingOne
 * keeps every number except one, and newNumber and changesAnything read the resulting table.
 */
#include "meets/EventRenumbering.h"

#include <algorithm>

EventRenumbering::EventRenumbering(const QString &folder, const std::vector<Meet::EventPtr> &before, const Meet &after)
    : m_folder(folder), m_owner(EntryFileOwner::ofMeetsClub(after)), m_events(EntryFileOwner::eventsOf(after))
{
    const std::vector<Meet::EventPtr> now = eventsOf(after);
    for (const Meet::EventPtr &event : before) {
        // Matching is by pointer. For example, before [A,B,C] and now [A,C] gives the table
        // [1,0,2].
        const auto found = std::find(now.begin(), now.end(), event);
        m_newNumbers.push_back(found == now.end() ? qint16(0) : qint16(found - now.begin() + 1));
    }
}

EventRenumbering EventRenumbering::droppingOne(const QString &folder, const std::vector<Meet::EventPtr> &before,
                                               const Meet::EventPtr &dropped, const Meet &meet)
{
    EventRenumbering renumbering;
    renumbering.m_folder = folder;
    renumbering.m_owner = EntryFileOwner::ofMeetsClub(meet);
    renumbering.m_events = EntryFileOwner::eventsOf(meet);
    for (std::size_t i = 0; i < before.size(); ++i)
        renumbering.m_newNumbers.push_back(before[i] == dropped ? qint16(0) : qint16(i + 1));
    return renumbering;
}

qint16 EventRenumbering::newNumber(qint16 old) const
{
    // This also guards the index: a number of 0, a negative one or one past the table gives 0
    // instead of reading outside it.
    if (old < 1 || std::size_t(old) > m_newNumbers.size())
        return 0;
    return m_newNumbers[std::size_t(old - 1)];
}

bool EventRenumbering::changesAnything() const
{
    // [1,2,3] changes nothing, while [1,0,3] or [2,1] does. An empty table changes nothing.
    for (std::size_t i = 0; i < m_newNumbers.size(); ++i)
        if (m_newNumbers[i] != qint16(i + 1))
            return true;
    return false;
}

std::vector<Meet::EventPtr> EventRenumbering::eventsOf(const Meet &meet)
{
    std::vector<Meet::EventPtr> events;
    for (qint16 i = 1; i <= meet.eventCount(); ++i)
        events.push_back(meet.getEvent(i));
    return events;
}
