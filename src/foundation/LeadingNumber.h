#pragma once

#include <QString>
#include <QtGlobal>

// The number at the start of a text, whatever follows it. Only its friends
// read with it (a number setting already checked as a number, the printer
// settings' margin and font size, the two digits of an SDIF age code, its
// test and its fuzz target): every other text is read by its kind's reader
// (a time, a distance, an age, an amount, a stored value), which refuses what
// it cannot be instead of keeping its first digits.
class LeadingNumber
{
    friend class Setupdata;
    friend class Printerdata;
    friend class AgeGroup;
    friend class LeadingNumberTest;
    friend struct LeadingNumberFuzz;

    // The number at the start (optional sign, digits, at most one decimal
    // point, optional exponent E or D). Blanks, tabs and line feeds inside it
    // are skipped ("1 0" is 10), reading stops at the first other character,
    // a text without a number gives 0, and the decimal separator is always
    // the point. Never infinite: a number beyond the range of a double gives
    // the largest double of its sign.
    static double val(const QString &text);
    // The same as an Integer (16-bit, rounded half to even and held to its
    // range) and as a Single.
    static qint16 integerValue(const QString &text);
    static float singleValue(const QString &text);
};
