#pragma once

#include <QString>
#include <QStringList>

// lsclist.dat of the program folder: one LSC a line, its two-letter code then
// its name ("NE New England"), offered in the settings dialog, which stores
// the code. Blanks around a line are no part of it; a line that does not
// start with a code of two letters is no LSC, and named.
class LscList
{
public:
    // The lines that stand for an LSC, in file order, and those that do not;
    // blank lines are neither. A file that is missing, a folder or too large
    // gives none (the last two said by RefusedFiles).
    struct Lines
    {
        QStringList offered;
        QStringList refused;
    };
    static Lines read(const QString &path);

    // The code a line stands for ("NE").
    static QString codeOf(const QString &line) { return line.trimmed().left(2); }
};
