#pragma once

#include <QString>

class EventRenumbering;

// The entry files of a meet's folder (the squad entry files and relays.ini)
// name events by number. When the meet's events were renumbered, they follow:
// every entry and relay team moves to its event's new number; those of
// events deleted are dropped. Nothing moves onto another event.
namespace EntryFilesRenumbering {

// What the user is told: the entries and relay teams dropped, the files that
// could not be written (they stay as they were); empty when there is
// nothing to say.
QString follow(const EventRenumbering &renumbering);

// relays.ini alone; the teams of events deleted go into dropped ("relay
// teams A, B of event 7"). False, the file as it was, when it could not be
// written.
bool renumberRelays(const QString &path, const EventRenumbering &renumbering, QStringList &dropped);

} // namespace EntryFilesRenumbering
