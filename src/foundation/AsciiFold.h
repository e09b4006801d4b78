#pragma once

#include <QString>
#include <QStringList>

// Text for the fixed columns of exchange files (SDIF, registration files)
// and for swimmer ID numbers, which other programs read as plain ASCII:
// each letter folded to its base letter ("Łódź" is "Lodz", "ß" is "ss",
// "Æ" is "AE"), typographic quotes and dashes to their plain forms, and
// what has no plain form (letters of other scripts, symbols, emoji) left
// out, never written as "?". A control character (a pasted line break or
// tab) is a blank: no line of such a file ever splits.
class AsciiFold
{
public:
    static QString of(const QString &text);
    // The same, with leftOut below in one pass.
    static QString of(const QString &text, QStringList &leftOut);
    // The characters of the text that have no plain form and are left out,
    // each once, in order ("Anna 山田" gives 山, 田); empty when the folded
    // text holds all of it.
    static QStringList leftOut(const QString &text);
};
