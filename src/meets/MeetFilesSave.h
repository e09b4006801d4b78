#pragma once

#include "platform/ReplacingFileSet.h"

#include <QString>
#include <QStringList>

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
// What following would drop, written nowhere (EntryFilesRenumbering::droppedBy).
using DroppedEntries = std::function<QStringList(const EventRenumbering &)>;

// True when everything was saved; said then holds what following told (the
// entries dropped), or nothing. False when the save failed: said holds what
// the user is told, and no file has changed, or (said tells so) the rest
// follows when the meet is next read.
// replacing: the meet is saved over another meet's file, whose entries go
// with it: the entry files of the folder are set aside in the same set
// (the replaced meet's own of this club, entryFilesIn, each renamed
// asideName), so that the new meet starts empty; every other file, another
// club's entry of it too, stays as it is.
bool save(Meet &meet, const std::optional<EventRenumbering> &renumbering, const FollowEntries &follow, QString &said,
          bool replacing = false);

// The entry files of a meet in its folder (squad entry files and relays
// files, by name) that say they are the entry of the meet file named
// meetFile ("FALL.vs6", in any letter case) of that club (ClubIdentity),
// and those of earlier versions that its folder gives it (EntryFileOwner).
// Other files (settings, other meets' or clubs' entries) are none;
// otherClubs, when given, receives the other clubs' entries of that meet,
// named ("Gold.ini: it is another club's entry ...").
QStringList entryFilesIn(const QString &folder, const QString &meetFile, const QString &club,
                         QStringList *otherClubs = nullptr);
// The files a save of the meet (its meet file's path) writes in its folder,
// for the journal a save left there: the meet file (and its .vs4 twin), and
// the meet's own entry files of that club, the file landing in one's place read as one too;
// and what a finalize writes: the files for meet software that the owners
// record it puts in place says are this meet's and club's, and that record.
ReplacingFileSet::Owns journalFiles(const QString &meetPath, const QString &club);
// The same for the save whose journal the meet's folder holds: of any meet
// of the folder (its meet files, and those the journal writes) and any club
// whose files are there or landing there, the one that owns every rename of
// it, so that a folder two meets or two clubs share is finished by whichever
// reads it; else this meet's (meetPath) and club's, which refuses it.
ReplacingFileSet::Owns anyJournalFiles(const QString &meetPath, const QString &club);
// Finishes a save any meet or club of the meet's folder left there, so that
// a new save neither writes over its journal nor is built on its old files.
// False, nothing done, when it could not be finished (error says why).
bool finishPending(const QString &meetPath, const QString &club, QString *error);

} // namespace MeetFilesSave
