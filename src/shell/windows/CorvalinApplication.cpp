#include "shell/windows/CorvalinApplication.h"

#include "platform/CommandGuard.h"

CorvalinApplication::CorvalinApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool CorvalinApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    CommandGuard::run(QStringLiteral("finish what was asked"),
                      [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
