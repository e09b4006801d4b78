#include "entries/wizard/StepAction.h"

#include "platform/Ui.h"

#include <exception>

void runStepAction(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        Ui::instance().message(QStringLiteral("Could not change the entry: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        Ui::instance().message(QStringLiteral("Could not change the entry."));
    }
}
