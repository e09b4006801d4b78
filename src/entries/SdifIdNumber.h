#pragma once

#include <QString>

// The twelve ID columns of a swimmer in SDIF records (D0 columns 40-51, F0
// columns 51-62). IDs of the 1997 registration method fill them in their own
// layout: the LSC, a digit, three letters (the swimmer's initials; the third
// may be blank) and six digits (the birth date, mmddyy). Later IDs (14
// characters, hashed or typed from a card) fill them with their first twelve
// characters.
class SdifIdNumber
{
public:
    // True when the text is twelve characters of the 1997 layout.
    static bool isDatedLayout(const QString &columns);
    // True when an entry file writes the first twelve characters of the ID
    // rather than rebuilding the 1997 layout from it.
    static bool writtenWhole(const QString &id);
};
