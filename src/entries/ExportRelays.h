#pragma once

#include "meets/Meet.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

// The relay teams of a meet entry as the entry files need them: per relay
// event in the entry's order, its teams (A, B, ...), each with its entry
// time and the kid keys of its named swimmers in leg order.
struct ExportRelayTeam
{
    float time = 0;
    std::vector<qint32> legKidKeys;
};

struct ExportRelayEvent
{
    qint16 eventNumber = 0;
    std::vector<ExportRelayTeam> teams;
};

using ExportRelays = std::vector<ExportRelayEvent>;

// The largest number of teams of any relay event.
inline std::size_t maxRelayTeams(const ExportRelays &relays)
{
    std::size_t most = 0;
    for (const ExportRelayEvent &event : relays)
        most = std::max(most, event.teams.size());
    return most;
}

// The events whose teams the entry files write: those that are relay events
// of the meet. A team of any other event would go out as that event's.
inline ExportRelays relayEventsOfMeet(const ExportRelays &relays, const Meet &meet)
{
    ExportRelays kept;
    for (const ExportRelayEvent &event : relays)
        if (const Meet::EventPtr relayEvent = meet.getEvent(event.eventNumber); relayEvent && relayEvent->isRelay())
            kept.push_back(event);
    return kept;
}
