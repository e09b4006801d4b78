#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What one import run stored, and what stopped or troubled it. A
// run is one database transaction: unless stored is true nothing of it is
// in the database.
struct ImportReport
{
    // The run reached its end and its rows were committed.
    bool stored = false;
    // The user stopped the run ("Duplicate meet" answered No, or Cancel).
    bool cancelled = false;
    qint32 meetKey = 0;
    int swims = 0;
    // The swims stored are the file's entry (seed) times, taken as results.
    bool seedTimes = false;
    int splits = 0;
    int relays = 0;
    int legs = 0;
    int swimmersAdded = 0;
    int familiesAdded = 0;
    // The squad the added swimmers joined.
    QString squadOfAdded;
    // Swimmers whose ID number was stored.
    int idNumbers = 0;
    // Ledger rows and the bill files they came from.
    int bills = 0;
    int billFiles = 0;
    // Values of the file that could not be read (times, distances, places
    // ...), not stored.
    int timesSkipped = 0;
    // Texts for the user; the first one says why the run stopped when it
    // stored nothing.
    QStringList problems;
};
