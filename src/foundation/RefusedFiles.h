#pragma once

#include <QString>

// The size rule for files read key by key (settings, conversion factors, the
// meet's INI files): a file beyond it is read as if it were missing, so the
// program goes on with the defaults, and the user is told once per file and
// size in a run rather than at every key. The same for a stored number that
// is no number.
namespace RefusedFiles {

// True, and the user told the first time, when the file at path is larger
// than the program reads (SizeLimitedFile) or is a folder.
bool refused(const QString &path);

// The rule for a number the program reads back from a settings file (a
// setting of Valin6.ini, a conversion factor): a stored text that is no number
// of its kind ("12abc", "NaN", one beyond the type) reads as what an absent
// key gives, never as the number at its start; this tells the user once per
// file, key and text in a run, naming the file, the key and the value used.
void notANumber(const QString &path, const QString &section, const QString &key, const QString &stored,
                const QString &usedInstead);

} // namespace RefusedFiles
