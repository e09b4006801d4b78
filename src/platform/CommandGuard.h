#pragma once

#include <QString>

#include <functional>

// The one edge of whatever the user asks: every event is delivered through
// atEdge (CorvalinApplication::notify), so a failure escaping any handler,
// button, menu command or slot is told to the user as
// "Could not <what>: <reason>", a printout it left unfinished is dropped, and
// the program goes on. A handler names its what with a Doing; with none the
// user reads "Could not finish what was asked: <reason>". The busy cursor is
// WaitCursor's alone: it is put away as the failure unwinds.
class CommandGuard
{
public:
    // Names what the work in its scope does, for the edge to report when a
    // failure leaves that scope; costs nothing when the work ends well. The
    // innermost name wins.
    class Doing
    {
    public:
        [[nodiscard("a Doing names the work of its scope: give it a name")]] explicit Doing(const QString &what);
        ~Doing();
        Doing(const Doing &) = delete;
        Doing &operator=(const Doing &) = delete;

    private:
        QString m_what;
        int m_failuresBefore;
    };

    // Runs call(context) at the edge: true when it ended well, false when it
    // failed and the failure was reported. No allocation, no call into the
    // printer or the user interface unless it fails.
    using EdgeCall = void (*)(void *context);
    static bool atEdge(EdgeCall call, void *context);

    // For a caller that turns a failure into a result of its own (the
    // dialog stays open, the standards in use are kept) and for work before
    // the event loop (the start): runs work as an edge of its own, which
    // reports a failure as atEdge does and gives false.
    static bool run(const QString &what, const std::function<void()> &work);

    // The edge's depth (edges and runs under way, nested event loops
    // counting): the printer marks a printout with the depth it began at, so
    // a failure drops only the printouts of its own work.
    static int depth() noexcept;

    // A failure turned into a result (ErrorResult) leaves no name behind.
    static void forgetNamedFailure() noexcept;
};
