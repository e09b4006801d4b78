#pragma once

#include <QString>

#include <functional>

// Runs one command of the entry wizard or one of its steps; a failure (a
// database that went away, an entry file that could not be read) is said as
// "Could not <what>: <reason>" instead of leaving the event handler.
void runStepAction(const QString &what, const std::function<void()> &work);
// A change of the entry: "Could not change the entry: <reason>".
void runStepAction(const std::function<void()> &work);
