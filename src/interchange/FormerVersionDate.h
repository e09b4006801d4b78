#pragma once

#include "foundation/dates.h"

#include <QDate>

// The date of the former program's yymmdd numbers: 1 January 1980 for 0 or
// a number that makes no date.
inline QDate formerVersionDate(float yymmdd)
{
    dates date;
    date.setSDate(yymmdd);
    return date.getDate();
}
