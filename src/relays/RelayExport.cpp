#include "relays/RelayExport.h"

#include "relays/RelayEntries.h"
#include "relays/RelayLeg.h"

#include "foundation/times.h"

ExportRelays exportRelays(const RelayEntries &relays)
{
    ExportRelays events;
    for (int e = 1; e <= relays.count(); ++e) {
        const RelayEventEntryPtr eventEntry = relays.getRevEntry(e);
        if (!eventEntry)
            continue;
        ExportRelayEvent event;
        event.eventNumber = eventEntry->getEventNumber();
        for (int t = 1; t <= eventEntry->count(); ++t) {
            const RelayEntryPtr team = eventEntry->getRelayEntry(t);
            ExportRelayTeam exported;
            // A team short of legs times 0 in the model; every file writes it NT.
            const float time = team->getTime();
            exported.time = time == 0 ? times(4000).NT() : time;
            for (int leg = 1; leg <= team->nameCount(); ++leg)
                if (const RelayLegPtr swimmer = team->getEntryleg(leg))
                    exported.legKidKeys.push_back(swimmer->getKidKey());
            event.teams.push_back(std::move(exported));
        }
        events.push_back(std::move(event));
    }
    return events;
}
