#pragma once

#include "platform/printer/PrintFont.h"

#include <QString>

// The text form of a font in an INI key: the trimmed name, the size with its
// leading blank and "True" or "False" for bold and for italic, joined by
// commas ("Arial, 10,True,False"). The page printer and the label printer
// read it by rules of their own; both take it apart with takeToken.
class FontValue
{
public:
    // The part before the first comma; it and the comma are removed from the
    // text. A text without a comma is returned whole and left unchanged, so
    // a value with fewer fields repeats its last one.
    static QString takeToken(QString &text);

    // The page printer's rule: an empty name is the printer's font name, a
    // size not above 0 or that is no number is 10, and the flags are "True"
    // or "False" in any case or numbers (0 false). A number is the whole
    // field ("12abc" is none), never its first digits. A flag that is neither
    // gives Arial at 10 points; a flag read before it keeps its value. A
    // size beyond FieldRange::FontSize is 10 too, and sizeRefused set.
    static PrintFont parse(const QString &value, const QString &printerFontName, bool *sizeRefused = nullptr);

    // The label printer's rule: as above, but the size is rounded to whole
    // points (10 beyond FieldRange::FontSize), and a flag is on for "True" or
    // a number other than 0 and off for anything else; nothing fails.
    static PrintFont parseLabel(const QString &value, const QString &printerFontName);

    static QString write(const PrintFont &font);
};
