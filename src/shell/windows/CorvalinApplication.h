#pragma once

#include <QApplication>

// The program's application object. It delivers every event through
// CommandGuard, so an error that escapes a handler anywhere is reported and
// never ends the program.
class CorvalinApplication : public QApplication
{
    Q_OBJECT

public:
    CorvalinApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool deliverEvent(QObject *receiver, QEvent *event);
};
