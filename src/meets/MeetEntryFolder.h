#pragma once

#include "meets/EntryFileOwner.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The entry files in a meet's folder (squad entry files and relays files)
// as one meet of one club sees them: its own, found by what they say
// (EntryFileOwner) and not by their names, and the others' files, which it
// never reads, writes over, renumbers or sets aside. Read once, when made.
class MeetEntryFolder
{
public:
    enum class Kind { Squad, Relays };
    struct Found
    {
        QString path;
        Kind kind = Kind::Squad;
        EntryFileOwner owner;
        EntryFileOwner::Claim claim = EntryFileOwner::Claim::Other;
    };

    MeetEntryFolder(const QString &folder, EntryFileOwner meet);

    QString folder() const { return m_folder; }
    const EntryFileOwner &meet() const { return m_meet; }
    const std::vector<Found> &files() const { return m_files; }
    // The meet's own files (those of earlier versions it takes included).
    QStringList ownFiles() const;
    // The entry files of other meets or clubs, each "Gold.ini: <whose>".
    QStringList othersNamed() const;
    // Those of them that are this meet's entry of another club.
    QStringList otherClubsNamed() const;
    // What the folder says about the file at that path (none when it is
    // no entry file).
    const Found *find(const QString &path) const;
    bool isOwn(const QString &path) const;
    // The same of a file of any name read as it is now (a temporary file
    // that is to take an entry file's place).
    bool readsAsOwn(const QString &path) const;
    // The meet's relays file: the one it has, else relays.ini when that
    // name is free, else a name of its own beside it.
    QString relaysFile() const;
    // A file named root.ini when that name is free, else root~<mark>.ini, the mark made from the owner, so that
    // a file of another meet of the folder is never written over.
    QString freePath(const QString &root, const EntryFileOwner &owner) const;

private:
    QString m_folder;
    EntryFileOwner m_meet;
    std::vector<Found> m_files;
};
