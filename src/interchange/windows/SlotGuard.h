#pragma once

#include "platform/Ui.h"

#include <QString>

#include <exception>

// Runs the work of a button or list event; an unexpected failure is told to
// the user ("Could not ...: reason") instead of leaving the event handler.
template<typename Work>
void guardedSlot(const char *what, Work work)
{
    try {
        work();
    } catch (const std::exception &error) {
        Ui::instance().setBusy(false);
        Ui::instance().message(QStringLiteral("Could not %1: %2").arg(QString::fromLatin1(what), QString::fromUtf8(error.what())));
    }
}
