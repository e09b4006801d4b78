#pragma once

#include <QApplication>

// The program's application object: the one edge of whatever the user asks.
// Every event is delivered at CommandGuard's edge, so a failure that escapes a
// handler anywhere, a nested dialog's included, is reported once, with the
// what its work named, and never ends the program.
class CorvalinApplication : public QApplication
{
    Q_OBJECT

public:
    CorvalinApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool deliver(QObject *receiver, QEvent *event);
};
