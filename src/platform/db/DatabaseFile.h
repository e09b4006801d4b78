#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// Looks at a file before the engine reads it, so that a file that is not a
// database (garbage, empty, cut short) is refused without being touched: the
// engine would take an empty file for a new database and write to it.
//
// The file is read through the engine's own descriptor of the connection
// just opened on it, never through another one: closing any descriptor of a
// file drops every lock the process holds on it, those of the engine's other
// connections to the same file included.
namespace DatabaseFile {

// Empty when a file of this size starting with this header is a whole
// SQLite database; else why not.
QString problem(const QByteArray &header, qint64 size);
// The same for the main file of a connection that has read nothing yet.
QString problem(sqlite3 *db);

} // namespace DatabaseFile
