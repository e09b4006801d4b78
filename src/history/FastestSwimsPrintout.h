#pragma once
#include "history/FastestSwims.h"

class clsPrinters;
class Database;

// The team's fastest swims on paper: a title, then the girls' lists and the
// boys' lists, in one print document; the boys begin on a new page, and every
// page after the first is headed with the title.
class FastestSwimsPrintout
{
public:
    // topText is the count as the user typed it; it heads the title. False,
    // printing nothing, when no swimmer ranks in any list.
    static bool print(Database &db, clsPrinters &pages, const FastestSwims::Options &options, const QString &topText,
                      const QDate &today);
    // "Girls 11- 12 50 Yd Free"; the age group text is left out over all ages.
    static QString heading(const QString &sex, const QString &ageText, const FastestSwims::Event &event,
                           qint16 courseKey);
    // " 1 Ann Lee"; without a first name neither rank nor name is printed.
    static QString rankLine(int rank, const QString &firstName, const QString &lastName);
};
