#pragma once

#include "platform/printer/PrintFont.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QStringList>

// Printer fonts on Linux. The Windows names the program uses resolve to
// their metric twins (Liberation), so layouts measured in character widths
// come out as designed; any other name the machine lacks prints in a
// substitute. Sizes become pixel sizes in twips (20 to the point), and every
// measurement is made on the font at that size without hinting or kerning,
// so widths do not depend on the device: the recording printer, the PDF and
// the system printer agree.
class PrintFonts
{
public:
    // Registers the substitutions with Qt; safe to call more than once.
    static void installSubstitutions();

    // The Qt font that draws the printer font, sized in twips; made once a
    // font (makeQFont makes it).
    static QFont toQFont(const PrintFont &font);
    static QFont makeQFont(const PrintFont &font);
    // The text as the substitute font must draw it: symbol fonts such as
    // Wingdings put their pictures on letters ("o" an empty check box).
    static QString glyphs(const PrintFont &font, const QString &text);

    // The lines of a text: CR LF, CR and LF each end one.
    static QStringList lines(const QString &text);

    // The glyphs of a text of one line as drawn, positioned from the text's
    // top-left corner; shaped once a font and text.
    static const QList<QGlyphRun> &glyphRuns(const PrintFont &font, const QString &text);

    // Width of the widest line and height of all lines, in twips.
    static double textWidth(const PrintFont &font, const QString &text);
    static double textHeight(const PrintFont &font, const QString &text);
    // Distance from the top of a line to its baseline, in twips.
    static double ascent(const PrintFont &font);

    // The font names a printer offers: the Windows names that resolve here
    // and the installed families, sorted without regard to case.
    static QStringList families();
};
