#pragma once

#include <QString>

// Looks at a file before the engine opens it, so that a file that is not a
// database (garbage, empty, cut short) is refused without being touched: the
// engine would take an empty file for a new database and write to it.
namespace DatabaseFile {

// Empty when the file starts like a whole SQLite database; else why not.
QString problem(const QString &path);

} // namespace DatabaseFile
