#pragma once
#include "history/SquadBestTimesPrintout.h"

// Times at one meet for the chosen squads: either each swimmer's events
// bettered there, with the improvement over the real previous best
// ("Swimmers achieving best times"), or every time swum there. Dates are
// written m/d/yyyy, as on every other report.
class ImprovedTimesPrintout
{
public:
    // The number of swimmers printed: none prints nothing at all.
    static int print(Database &db, clsPrinters &pages, qint32 meetKey,
                      const QList<SquadBestTimesPrintout::Squad> &squads, bool improvedOnly = true,
                      const SwimmerProgress &progress = {});
    // The share as a percentage through the mask "###.00%": "3.09%", ".50%".
    static QString percent(float share);
};
