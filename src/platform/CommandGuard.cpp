#include "platform/CommandGuard.h"

#include "platform/Ui.h"
#include "platform/printer/Printer.h"

#include <exception>

namespace {

// The hourglass of the failed work was put away as its scopes were left.
void reportFailure(const QString &what, const QString &reason)
{
    Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, reason));
}

} // namespace

namespace {

// The one catch of the program's edge: whatever escapes the work is said.
template <typename Work>
bool guarded(const QString &what, const Work &work)
{
    // A printout the work began and did not finish is dropped.
    const Printer::WorkStart printing = Printer::workStart();
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        Printer::dropFailedWork(printing);
        reportFailure(what, QString::fromUtf8(error.what()));
    } catch (...) {
        Printer::dropFailedWork(printing);
        reportFailure(what, QStringLiteral("unexpected error"));
    }
    return false;
}

} // namespace

bool CommandGuard::run(const QString &what, const std::function<void()> &work)
{
    return guarded(what, work);
}

bool CommandGuard::deliver(EventCall call, void *context)
{
    return guarded(QStringLiteral("finish what was asked"), [call, context] { call(context); });
}
