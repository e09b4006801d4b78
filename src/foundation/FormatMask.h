#pragma once

#include "platform/db/Currency.h"

#include <QString>

// Numbers through the format masks the program prints with: "00.00",
// "##.00", "$####.00", "####.00", "#.000", "000", "0", "## ".
// A mask is literal text before and after one run of placeholders: "0" is a
// digit always shown, "#" a digit shown only when it counts, and one "." the
// decimal point. Whole digits beyond the mask are all shown; the last decimal
// is rounded half away from zero; a negative number gets "-" in front of the
// whole text ("-$25.00"). With no "0" before the point a number below 1 has
// no digit there ($.00, .50).
class FormatMask
{
public:
    static QString format(int value, const QString &mask);
    // A float is read at the 7 significant digits it holds, so 59.995 shows
    // as 60.00 with "00.00".
    static QString format(float value, const QString &mask);
    static QString format(double value, const QString &mask);
    // An amount of money through a money mask ("$####.00", "($####.00)",
    // "####.00"): the exact amount, rounded like any other number.
    static QString format(Currency amount, const QString &mask);

private:
    static QString apply(double value, int significant, const QString &mask);
};
