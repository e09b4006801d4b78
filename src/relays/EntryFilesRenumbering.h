#pragma once

#include <QString>

class EventRenumbering;
class ReplacingFileSet;

// The entry files of a meet's folder (the squad entry files and relays.ini)
// name events by number. When the meet's events were renumbered, they follow:
// every entry and relay team moves to its event's new number; those of
// events deleted are dropped. Nothing moves onto another event.
namespace EntryFilesRenumbering {

// Writes every entry file of the folder that changes. True when all could
// be written; said then names the entries and relay teams dropped and the
// finalized entry files (.sd3, .cl2, .Ent) that still hold the old numbers
// and must be made again (empty when there is nothing to say). False when some could not: said names
// them and why, and the caller drops the whole set, so none of
// it takes effect.
bool follow(const EventRenumbering &renumbering, ReplacingFileSet &set, QString &said);

// relays.ini alone; the teams of events deleted go into dropped ("relay
// teams A, B of event 7"). False, the file as it was, when it could not be
// read or written (error says why).
bool renumberRelays(const QString &path, const EventRenumbering &renumbering, QStringList &dropped, QString &error,
                    ReplacingFileSet *set = nullptr, bool writeFile = true);

// What follow would drop, written nowhere: the entries and relay teams of
// the events the renumbering drops ("Ann Lee in event 2", "relay teams A, B
// of event 7"), and a line for each file that could not be read.
QStringList droppedBy(const EventRenumbering &renumbering);

} // namespace EntryFilesRenumbering
