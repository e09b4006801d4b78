#pragma once

#include "platform/CommandGuard.h"

#include <QString>

// Runs the work of a button or list event; an unexpected failure is told to
// the user ("Could not ...: reason") instead of leaving the event handler.
template<typename Work>
void guardedSlot(const char *what, Work work)
{
    CommandGuard::run(QString::fromLatin1(what), work);
}
