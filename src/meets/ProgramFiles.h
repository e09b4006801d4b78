#pragma once

#include <QString>

// Where the meet subsystem keeps the files of the program folder (ages.dat,
// the time-standards files). One place, so that a writable stand-in for a
// read-only program folder can be chosen here alone.
class ProgramFiles
{
public:
    static QString folder();
    // The named file of that folder, found without regard to letter case.
    static QString find(const QString &name);
    // Refuses a typed text that is to become part of a file name: empty, a
    // path separator or "..". Gives the reason, empty when the text will do.
    static QString nameProblem(const QString &typed);
};
