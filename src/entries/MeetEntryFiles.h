#pragma once

#include "entries/ExportRelays.h"

#include <QString>
#include <QStringList>

class Database;
class Meet;
class clsEntries;

// Finalizing a meet entry: the sibling program's .Ent, Hy-Tek's cfile01.cl2
// and the SDIF .sd3, all in the meet folder, and copying the SDIF files to a
// folder of the user's (a removable drive or any folder).
class MeetEntryFiles
{
public:
    MeetEntryFiles(Database &db, clsEntries &entries, const Meet &meet, const ExportRelays &relays);

    // Writes the three files; noEvents writes every swimmer without events
    // ("Save all swimmers with no events"). False when a file could not be
    // written: errors() says which and why.
    bool finalize(bool noEvents);
    QStringList errors() const { return m_errors; }
    // What the files written could not hold as the roster has it, each
    // naming the swimmers: a name with letters of no plain-letter form, a
    // swimmer without a birthday. Empty when they hold everyone whole.
    QStringList notes() const { return m_notes; }
    // The same for an entry list, before or without writing.
    static QStringList notesOn(clsEntries &entries, bool noEvents);
    // The names written, without folder.
    QStringList written() const { return m_written; }
    // Copies the .sd3 file, then cfile01.cl2 when it exists, from the meet
    // folder into the folder; a file of the same name there is replaced
    // only after a question. Empty when done, else "Could not copy the entry
    // files to <folder>: <reason>" or why nothing was copied.
    QString copyTo(const QString &folder) const;
    // Entry files of this program in the meet folder besides the ones the
    // last finalize wrote: a .Ent or .sd3 written under other team initials
    // or another LSC, which meet billing or meet software could take for
    // this entry. Names without folder.
    QStringList otherEntryFiles() const;
    // The entry files of this program in a folder (an .sd3 whose A0 names
    // this program, a .Ent that opens with its team block, cfile01.cl2),
    // whatever initials they were written under. Names without folder.
    static QStringList writtenIn(const QString &folder);
    // Removes those files of the meet folder; gives "Could not remove
    // <file>: <reason>" for each one left.
    QStringList removeFiles(const QStringList &names) const;

private:
    Database &m_db;
    clsEntries &m_entries;
    const Meet &m_meet;
    const ExportRelays &m_relays;
    QStringList m_errors;
    QStringList m_notes;
    QStringList m_written;
};
