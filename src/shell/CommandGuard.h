#pragma once

#include <QString>

#include <functional>

// The edge of every command and event: an error that escapes the work is
// told to the user as "Could not <what>: <reason>" and the program goes on.
class CommandGuard
{
public:
    // False when the work failed (and the failure has been reported).
    static bool run(const QString &what, const std::function<void()> &work);
};
