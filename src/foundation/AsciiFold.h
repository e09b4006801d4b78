#pragma once

#include <QString>

// Text for the fixed columns of exchange files (SDIF, registration files)
// and for swimmer ID numbers, which other programs read as plain ASCII:
// each letter folded to its base letter ("Łódź" is "Lodz", "ß" is "ss",
// "Æ" is "AE"), typographic quotes and dashes to their plain forms, and
// what has no plain form (letters of other scripts, symbols, emoji) left
// out, never written as "?".
class AsciiFold
{
public:
    static QString of(const QString &text);
};
