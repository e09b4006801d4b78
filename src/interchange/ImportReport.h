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
    // Values of the file that could not be read and were not stored: times
    // and splits; and the rest (distances, places, points, relay legs, age
    // codes), counted apart so that no distance passes for a time.
    int timesSkipped = 0;
    int otherValuesSkipped = 0;
    // Texts for the user; the first one says why the run stopped when it
    // stored nothing.
    QStringList problems;

    // "1 swimmer", "3 swimmers": the counts of an outcome.
    static QString counted(int n, const char *one, const char *many)
    {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    }
};
