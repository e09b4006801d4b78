#include "billing/windows/BillingAction.h"

#include "platform/Ui.h"

#include <exception>

bool BillingAction::run(const QString &what, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        Ui::instance().setBusy(false);
        Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, QString::fromUtf8(error.what())));
        return false;
    }
}
