#pragma once
#include "history/SquadBestTimesPrintout.h"

#include <QLocale>

// "Swimmers achieving best times": for the chosen squads, each swimmer's
// events bettered at the meet, with the improvement over the real previous
// best.
class ImprovedTimesPrintout
{
public:
    static void print(Database &db, clsPrinters &pages, qint32 meetKey,
                      const QList<SquadBestTimesPrintout::Squad> &squads, const QLocale &locale = QLocale());
    // "  3.09%": the share written as a percentage with two decimals.
    static QString percent(float share);
};
