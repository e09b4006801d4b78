#pragma once

#include "entries/ExportRelays.h"

class RelayEntries;

// The relay teams of a meet entry as the entry files take them: each relay
// event that has teams, in the relay entries' order, its teams with their
// entry times and the kid keys of their named swimmers in leg order.
ExportRelays exportRelays(const RelayEntries &relays);
