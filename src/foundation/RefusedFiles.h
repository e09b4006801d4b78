#pragma once

#include <QString>

// The size rule for files read key by key (settings, conversion factors, the
// meet's INI files): a file beyond it is read as if it were missing, so the
// program goes on with the defaults, and the user is told once per file and
// size in a run rather than at every key.
namespace RefusedFiles {

// True, and the user told the first time, when the file at path is larger
// than the program reads (SizeLimitedFile).
bool refused(const QString &path);

} // namespace RefusedFiles
