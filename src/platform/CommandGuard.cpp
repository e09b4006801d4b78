#include "platform/CommandGuard.h"

#include "platform/Ui.h"
#include "platform/printer/Printer.h"

#include <exception>

namespace {

int edgeDepth = 0;

// The innermost Doing a failure left, until an edge reports it.
struct NamedFailure
{
    QString what;
    int depth = 0;
    bool named = false;
};

NamedFailure &namedFailure()
{
    static NamedFailure failure;
    return failure;
}

// What the failure caught at the edge of this depth was doing: the name of
// the innermost Doing it left at this depth or deeper.
QString whatFailed(int depth)
{
    NamedFailure &failure = namedFailure();
    QString what = QStringLiteral("finish what was asked");
    if (failure.named && failure.depth >= depth) {
        what.swap(failure.what);
        failure = NamedFailure();
    }
    return what;
}

void reportFailure(int depth, const QString &reason)
{
    Printer::dropUnfinished(depth);
    const QString what = whatFailed(depth);
    Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, reason));
}

} // namespace

CommandGuard::Doing::Doing(const QString &what) : m_what(what), m_failuresBefore(std::uncaught_exceptions()) {}

CommandGuard::Doing::~Doing()
{
    NamedFailure &failure = namedFailure();
    if (std::uncaught_exceptions() > m_failuresBefore && !failure.named) {
        failure.what.swap(m_what);
        failure.depth = edgeDepth;
        failure.named = true;
    }
}

int CommandGuard::depth() noexcept
{
    return edgeDepth;
}

void CommandGuard::forgetNamedFailure() noexcept
{
    // Caught while another failure unwinds (in a destructor), the name is
    // that failure's.
    if (std::uncaught_exceptions() == 0)
        namedFailure() = NamedFailure();
}

bool CommandGuard::atEdge(EdgeCall call, void *context)
{
    // A name no edge took (a failure caught outside every edge) is not this
    // edge's.
    if (edgeDepth == 0 && namedFailure().named)
        namedFailure() = NamedFailure();
    const int depth = ++edgeDepth;
    bool done = false;
    try {
        call(context);
        done = true;
    } catch (const std::exception &error) {
        reportFailure(depth, QString::fromUtf8(error.what()));
    } catch (...) {
        reportFailure(depth, QStringLiteral("unexpected error"));
    }
    --edgeDepth;
    return done;
}

bool CommandGuard::run(const QString &what, const std::function<void()> &work)
{
    struct Named
    {
        const QString &what;
        const std::function<void()> &work;
    } named{what, work};
    return atEdge(
        [](void *context) {
            const Named &run = *static_cast<const Named *>(context);
            const Doing doing(run.what);
            run.work();
        },
        &named);
}
