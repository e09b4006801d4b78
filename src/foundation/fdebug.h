#pragma once

#include <QString>

// A debug log for the developer: appends lines to logfile.log in the current
// folder. Nothing in the program calls it.
class fdebug
{
public:
    static void dprint(const QString &text);
};
