#include "platform/CommandGuard.h"

#include "platform/Ui.h"
#include "platform/printer/Printer.h"

#include <exception>

namespace {

void reportFailure(const QString &what, const QString &reason)
{
    Ui::instance().setBusy(false);
    Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, reason));
}

} // namespace

bool CommandGuard::run(const QString &what, const std::function<void()> &work)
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
