#pragma once

#include "meets/EntryFileOwner.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class ReplacingFileSet;

// The files a finalize writes for meet software in the meet folder: the
// sibling program's .Ent, the SDIF .sd3 and Hy-Tek's cfile01.cl2, and whose
// each one is. Their layouts leave no room to say it, so the folder's
// "entryfiles.owners" says it for them: per file, its owner (the meet file
// and club, EntryFileOwner) and a digest of the bytes written. A file whose
// bytes are not those (one an earlier version wrote) says nothing.
//
// The meet's host reads each under a fixed name (hostName); where that file
// is another meet's or club's, this entry's is kept apart beside it under a
// name of its own (root~<mark>.ext), unless the user chose to replace it.
class ExchangeFiles
{
public:
    enum class Kind { Sibling, Sdif, Hytek };
    static constexpr Kind kinds[] = {Kind::Sibling, Kind::Sdif, Kind::Hytek};

    // The name the meet's host reads: the team initials' SafeFileName and
    // ".Ent"; the LSC code and team initials' and ".sd3"; "cfile01.cl2".
    // The club's settings give the initials and LSC.
    static QString hostName(Kind kind);
    // The same, from a root (the team initials, or LSC code and initials).
    static QString hostName(Kind kind, const QString &root);
    static QString ownersFileName();

    // The folder as the entry of that meet and club sees it; read when made.
    ExchangeFiles(const QString &folder, EntryFileOwner entry);

    // Whose the file of that name (in the folder) is to this entry.
    EntryFileOwner::Claim claimOn(const QString &name) const;
    // Why it is not this entry's, in the user's words.
    QString whose(const QString &name) const;
    // This entry's file of that kind: the one recorded as its, else the
    // host's name (in any letter case) when that file is there and not
    // another's. Empty when there is none. A path.
    QString fileOf(Kind kind) const;
    // This entry's files of every kind there are (fileOf), as absolute paths.
    QStringList ownFiles() const;
    // Where this entry's file of that kind is written: the host's name
    // unless another's file has it (or replacing), else its own name kept
    // apart. A name without folder.
    QString targetFor(Kind kind, bool replacing) const;
    // The files under the host's names that are another's: "ABC.Ent (it is
    // another club's entry ...)".
    QStringList othersInTheWay() const;
    // Records the files (names in the folder, with the bytes written) as
    // this entry's, in the set that writes them. False, with error, when the
    // record could not be written.
    bool record(const std::vector<std::pair<QString, QByteArray>> &files, QString &error, ReplacingFileSet *set) const;
    // The same for files written already, as they stand in the folder.
    bool record(const QStringList &names, QString &error) const;
    // For a save's journal left by a kill: whether the record it puts in
    // place (a temporary of the owners file, or the file once renamed) says
    // the file landing, for name, is this entry's.
    bool recordsAsOwn(const QString &name, const QString &landing) const;
    // Whether the owners record at that path records a file as this entry's.
    bool recordsAnyAsOwn(const QString &ownersPath) const;
    // The files finalized for this meet by another club (or a database
    // without an identity), as the folder's record says: "ABC.Ent: it is
    // another club's entry ...".
    QStringList otherClubsNamed() const;
    // The owner the folder's record gives the file, when its bytes are the
    // ones recorded.
    std::optional<EntryFileOwner> recordedOwner(const QString &name) const;

private:
    // The host's name of the file as the folder has it.
    QString hostFileName(Kind kind) const;
    bool exists(const QString &name) const;
    // Whose the record at ownersPath says the file at path, of that name, is.
    static std::optional<EntryFileOwner> recordedOwner(const QString &ownersPath, const QString &name, const QString &path);
    QString keptApartName(Kind kind) const;
    // The exchange files of the folder, by name.
    QStringList exchangeFileNames() const;
    // Whether the folder shows another club's entry: an entry file or a
    // recorded exchange file that names another club (or a meet and no club).
    bool othersEntryBeside() const;
    static bool isNoClubs(const EntryFileOwner &recorded);

    QString m_folder;
    EntryFileOwner m_entry;
    // A file the record does not name is not taken as this club's earlier
    // file while another club's entry is beside it: it may be that club's.
    bool m_othersBeside = false;
};
