#include "entries/wizard/StepAction.h"

#include "platform/Ui.h"

#include <exception>

void runStepAction(const QString &what, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        Ui::instance().message(QStringLiteral("Could not %1: %2").arg(what, QString::fromUtf8(error.what())));
    } catch (...) {
        Ui::instance().message(QStringLiteral("Could not %1.").arg(what));
    }
}

void runStepAction(const std::function<void()> &work)
{
    runStepAction(QStringLiteral("change the entry"), work);
}
