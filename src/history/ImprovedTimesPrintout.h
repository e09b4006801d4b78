#pragma once
#include "history/SquadBestTimesPrintout.h"

#include <QLocale>

// Times at one meet for the chosen squads: either each swimmer's events
// bettered there, with the improvement over the real previous best
// ("Swimmers achieving best times"), or every time swum there.
class ImprovedTimesPrintout
{
public:
    static void print(Database &db, clsPrinters &pages, qint32 meetKey,
                      const QList<SquadBestTimesPrintout::Squad> &squads, bool improvedOnly = true,
                      const QLocale &locale = QLocale());
    // "  3.09%": the share written as a percentage with two decimals.
    static QString percent(float share);
};
