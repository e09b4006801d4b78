#pragma once

#include <QString>

// What the user is told when work needs the club database and none is open:
// the command table's refusal, and the windows that open without a database
// say the same where a button of theirs needs one. The words stand here only
// (checked), so no window words its own.
struct NoDatabase
{
    static QString refusal() { return QStringLiteral("Must open a database first"); }
};
