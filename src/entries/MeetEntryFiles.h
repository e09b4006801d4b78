#pragma once

#include "entries/ExportRelays.h"
#include "meets/ExchangeFiles.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Database;
class Meet;
class clsEntries;

// Finalizing a meet entry: the sibling program's .Ent, Hy-Tek's cfile01.cl2
// and the SDIF .sd3, all in the meet folder, recorded as this meet's and
// club's (ExchangeFiles), and copying the SDIF files to a folder of the
// user's (a removable drive or any folder). Another meet's or club's files
// are never written over unasked: this entry's go beside them.
class MeetEntryFiles
{
public:
    MeetEntryFiles(Database &db, clsEntries &entries, const Meet &meet, const ExportRelays &relays);

    // The entry's view of the meet folder's exchange files.
    ExchangeFiles exchangeFiles() const;
    // Files under the names the meet's host reads that are another meet's
    // or club's: "ABC.Ent (it is another club's entry ...)". A finalize
    // replaces them only when told to.
    QStringList othersInTheWay() const { return exchangeFiles().othersInTheWay(); }
    // Writes the three files; noEvents writes every swimmer without events
    // ("Save all swimmers with no events"); replacingOthers writes over the
    // files othersInTheWay names, else this entry's go beside them under
    // names of their own. The three and the record of whose they are are
    // written as one: all or none. False when they could not be: errors()
    // says why, and whether the files are as they were or are put in place
    // when the meet is next read.
    bool finalize(bool noEvents, bool replacingOthers);
    QStringList errors() const { return m_errors; }
    // What the files written could not hold as the roster and the settings
    // have it: a swimmer's name with letters of no plain-letter form, a
    // swimmer without a birthday, a swimmer left out for an age or birth date
    // no file holds (EntryFileAges), and every other text a field changed
    // (the meet name, the team's town ...), each once. Empty when they hold
    // everything whole.
    QStringList notes() const { return m_notes; }
    // The same for an entry list, before or without writing.
    static QStringList notesOn(clsEntries &entries, bool noEvents);
    // The names written, without folder.
    QStringList written() const { return m_written; }
    // Copies this entry's .sd3 file, then its cfile01.cl2 when it exists,
    // from the meet folder into the folder; a file of the same name there is replaced
    // only after a question. Empty when done, else "Could not copy the entry
    // files to <folder>: <reason>" or why nothing was copied.
    QString copyTo(const QString &folder) const;
    // This entry's files of this program in the meet folder besides the
    // ones the last finalize wrote: a .Ent or .sd3 written under other team
    // initials or another LSC, which meet software could take for this
    // entry. Names without folder.
    QStringList otherEntryFiles() const;
    // The entry files of this program there that are another meet's or
    // club's: "ABC.Ent (it is another club's entry ...)". Never removed.
    QStringList othersEntryFiles() const;
    // The entry files of this program there that are this entry's (its own,
    // and those of an earlier version its folder gives it).
    QStringList ownEntryFiles() const;
    // The entry files of this program in a folder (an .sd3 whose A0 names
    // this program, a .Ent that opens with its team block, cfile01.cl2 and
    // those kept apart beside it),
    // whatever initials they were written under. Names without folder.
    static QStringList writtenIn(const QString &folder);
    // Those of them that are that owner's (its own, and those of an earlier
    // version its folder gives it).
    static QStringList ownWrittenIn(const QString &folder, const EntryFileOwner &owner);
    // Removes those files of the meet folder; gives "Could not remove
    // <file>: <reason>" for each one left.
    QStringList removeFiles(const QStringList &names) const;

private:
    EntryFileOwner owner() const;
    bool writeAll(const ExchangeFiles &folder, const std::vector<std::pair<QString, QByteArray>> &files);

    Database &m_db;
    clsEntries &m_entries;
    const Meet &m_meet;
    const ExportRelays &m_relays;
    QStringList m_errors;
    QStringList m_notes;
    QStringList m_written;
};
