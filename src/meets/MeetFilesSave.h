#pragma once

#include <QString>

#include <functional>
#include <optional>

class EventRenumbering;
class Meet;
class ReplacingFileSet;

// Saves a meet's files: the meet file and, when its events were renumbered,
// the entry files of its folder that name them, all in one
// ReplacingFileSet. A save stopped at any step leaves every file on the old
// numbers or, once Meet::readMeet has finished it, every file on the new.
namespace MeetFilesSave {

// Writes the entry files of the folder on the new numbers, in the save's
// set; false (said names why) when one could not be written. See
// EntryFilesRenumbering::follow.
using FollowEntries = std::function<bool(const EventRenumbering &, ReplacingFileSet &, QString &said)>;

// True when everything was saved; said then holds what following told (the
// entries dropped), or nothing. False when the save failed: said holds what
// the user is told, and no file has changed, or (said tells so) the rest
// follows when the meet is next read.
bool save(Meet &meet, const std::optional<EventRenumbering> &renumbering, const FollowEntries &follow, QString &said);

} // namespace MeetFilesSave
