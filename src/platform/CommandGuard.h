#pragma once

#include <QString>

#include <functional>

// The one edge of every command, button and event: whatever escapes the work
// (a std::exception or anything else) is told to the user as
// "Could not <what>: <reason>", a printout the work began is dropped
// (Printer::dropFailedWork), and the program goes on. The hourglass is
// WaitCursor's: the work's scopes put it away as the failure leaves them.
// What the toolkit calls reaches it through GuardedSlot.
class CommandGuard
{
public:
    // False when the work failed (and the failure has been reported).
    static bool run(const QString &what, const std::function<void()> &work);

    // The same edge for the application's every event, mouse moves included:
    // a plain function and its context, so delivering costs no allocation.
    // True when call(context) ended well; what is said on a failure is
    // "Could not finish what was asked: <reason>".
    using EventCall = void (*)(void *context);
    static bool deliver(EventCall call, void *context);
};
