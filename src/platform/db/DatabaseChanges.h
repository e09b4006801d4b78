#pragma once

#include <QObject>

// Tells the windows that show stored rows that rows were committed through a
// database's connection, so that they read them again. It speaks once control
// is back in the event loop, once for any number of commits made meanwhile.
class DatabaseChanges : public QObject
{
    Q_OBJECT

signals:
    void committed();
};
