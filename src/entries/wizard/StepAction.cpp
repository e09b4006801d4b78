/*
 * Both overloads run the work under CommandGuard::run; the one with no text uses "change the
 * entry".
 */
#include "entries/wizard/StepAction.h"

#include "platform/CommandGuard.h"

void runStepAction(const QString &what, const std::function<void()> &work)
{
    CommandGuard::run(what, work);
}

void runStepAction(const std::function<void()> &work)
{
    runStepAction(QStringLiteral("change the entry"), work);
}
