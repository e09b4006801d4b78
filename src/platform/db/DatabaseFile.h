#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

// The club database's file on disk, and the one place of the names beside
// it: the engine's journals and the copy a compaction keeps. A file is looked
// at here before the engine reads it, so that a file that is not a database
// (garbage, empty, cut short) is refused without being touched: the engine
// would take an empty file for a new database and write to it. A database
// built beside its path is put in place here, and one no connection holds is
// removed here with its journals.
//
// The file is read through the engine's own descriptor of the connection
// just opened on it, never through another one: closing any descriptor of a
// file drops every lock the process holds on it, those of the engine's other
// connections to the same file included.
namespace DatabaseFile {

enum class Fault {
    None,
    Unreadable,
    NotADatabase,
    // Shorter than its header says or cut inside a page. Beside a journal
    // that is what a crash during a checkpoint leaves: the journal still
    // holds the pages, and the engine reads the database whole.
    CutShort,
};

// What is wrong with a file of this size starting with this header.
Fault fault(const QByteArray &header, qint64 size);
// The same for the main file of a connection that has read nothing yet.
Fault fault(sqlite3 *db);
// The fault in words ("the database file is cut short").
QString describe(Fault fault);

// The engine's journals beside a database file: "-wal", "-shm", "-journal".
QStringList journals(const QString &databasePath);
// The shared journal, the one that holds commits not yet in the file.
QString wal(const QString &databasePath);
// The copy a compaction keeps of the file as it was: its folder, its name
// without its last ending, ".mdo". The one name of it: the compaction writes it,
// the save dialog never writes over it, a refusal to open points to it.
QString compactionCopy(const QString &databasePath);
// Removes a database file no connection holds, and its journals; false when
// one of them stays.
bool removeWithJournals(const QString &databasePath);
// Puts a database file built beside path, closed, in its place: it reaches
// the disk before it takes the name, the journals of the file it replaces
// are removed, and one rename puts it over that file, so at every moment the
// path holds one whole database. Refused while a connection of this program
// holds the file at path. A failure removes the built file and raises the
// reason (DbError).
void putInPlace(const QString &built, const QString &path);
// Builds a new database beside path under built and puts it in place: what a
// build left there before goes first; build makes the file at built and
// closes it. A build that fails removes built with its journals and raises
// the reason (an engine's error as a DbError of the same kind) with built's
// name replaced by path's (the user knows only the
// file's own name); path stands as it was until the one rename.
void buildBeside(const QString &built, const QString &path, const std::function<void()> &build);

} // namespace DatabaseFile
