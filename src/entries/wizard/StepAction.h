#pragma once

#include <functional>

// Runs one command of a wizard step; a failure (a database that went away,
// an entry file that could not be read) is said in a message instead of
// leaving the event handler.
void runStepAction(const std::function<void()> &work);
