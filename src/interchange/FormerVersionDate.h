#pragma once

#include "foundation/dates.h"

#include <QDate>

#include <cmath>

// The date of the former program's yymmdd numbers: 1 January 1980 for 0 or
// a number that makes no date.
inline QDate formerVersionDate(float yymmdd)
{
    dates date;
    date.setSDate(yymmdd);
    return date.getDate();
}

// Whether the number is a date the former program wrote: yymmdd of a real
// day, or 0 (no date given). Anything else was stored as 1 January 1980.
inline bool isFormerVersionDate(float yymmdd)
{
    if (yymmdd == 0)
        return true;
    if (!(yymmdd > 0))
        return false;
    // Compared as a float: a huge number has no int to round to.
    return formerVersionDate(yymmdd) != QDate(1980, 1, 1) || std::fabs(yymmdd - 800101.0f) < 0.5f;
}
