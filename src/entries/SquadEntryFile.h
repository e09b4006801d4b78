#pragma once

#include "foundation/Profile.h"
#include "meets/EntryFileOwner.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <utility>
#include <vector>

class EventRenumbering;
class MeetEntryFolder;
class ReplacingFileSet;
class Meet;
class Swimmer;

// The squad entry files of a meet: one INI file per squad in the meet's
// folder, [Meet] Name, Date and EntryCount, then one section "Swimmer n" per
// swimmer.
class SquadEntryFile
{
public:
    // The file of a squad: "<squad>.ini" in the meet folder, or its
    // SafeFileName, the squad's name then kept in [Meet] Squad.
    static QString pathFor(const QString &meetFolder, const QString &squadName);
    // The file of a squad's entry in the meet's folder: the meet's own file
    // that says it is that squad's, whatever the squad is called now; else
    // its file of an earlier version, or one that names no squad, under the
    // squad's name; else a new one named after the squad where that name is
    // free, or beside it (another meet's or squad's file is never taken).
    // A path in taken (given to another squad already) is not given again.
    static QString fileOf(const MeetEntryFolder &folder, qint32 squadKey, const QString &squadName,
                          const QStringList &taken = {});
    // The squad a file in the meet folder belongs to: [Meet] Squad, or the
    // file name less ".ini".
    static QString squadNameOf(const QString &path);

    // A swimmer's section as it stood in the file: its keys and values in
    // order. Sections the reader could not read are written back this way.
    using KeptSection = std::vector<std::pair<QString, QString>>;

    // Writes the whole file afresh (nothing of an earlier save stays):
    // [Meet] Name and Date, whose it is (the owner; without one, the meet's
    // of the club whose database it was read with), the swimmers still in the database as sections 1 to n,
    // then the kept sections as they stood, EntryCount counting both. Gives
    // that count, or -1 when the file could not be written (the old one is
    // then as it was; `error` says why, as the system does). A file of
    // another meet or club is never written over.
    static int save(const QString &path, const QString &squadName, const Meet &meet,
                    const std::vector<Swimmer *> &swimmers, const std::vector<KeptSection> &kept = {},
                    QString *error = nullptr, const std::optional<EntryFileOwner> &owner = std::nullopt);

    // The event numbers the file's entries name, in file order.
    static std::vector<qint16> eventsNamedIn(const Profile::Snapshot &file);

    // Moves every entry of the file to its event's new number; an entry of
    // an event deleted is dropped and named in `dropped` ("Ann Lee in event
    // 2"). Everything else stays as it stands. False, the file as it was,
    // when it could not be written (`error` says why). With a set, the file
    // is replaced with the set's others. Without writeFile, only `dropped`
    // is filled: what a renumbering would drop.
    static bool renumberEvents(const QString &path, const EventRenumbering &renumbering, QStringList &dropped,
                               QString &error, ReplacingFileSet *set = nullptr, bool writeFile = true);
};
