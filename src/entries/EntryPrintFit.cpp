/*
 * Fits text to the printable width of a clsPrinters page. The edges come from the printer's width,
 * right margin and scale width. wrapped() splits text into lines at blanks that each fit a width.
 * centred, lines and restOfLine print or cut text against those edges, starting from the printer's
 * current X.
 */
#include "entries/EntryPrintFit.h"

#include "foundation/clsPrinters.h"
#include "platform/printer/Printer.h"

#include <algorithm>

namespace EntryPrintFit {

// The left edge is the width minus the right margin: a width of 8000 and a margin of 7500 give
// 500.
qint32 leftEdge(const clsPrinters &printer) { return printer.width() - printer.rightMargin(); }

qint32 rightEdge(const clsPrinters &printer)
{
    // The right edge is the smaller of the right margin and the current printer's scale width.
    return std::min(printer.rightMargin(), qint32(Printer::current().scaleWidth()));
}

QStringList wrapped(const clsPrinters &printer, const QString &text, qint32 width)
{
    // Text that fits is returned whole, with its blanks kept; otherwise runs of blanks collapse to
    // one.
    if (printer.textWidth(text) <= width)
        return {text};
    QStringList result;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (printer.textWidth(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            result << line;
        // A word that would overflow starts a new line, and cutToWidth cuts it to the width if it
        // does not fit alone.
        line = printer.cutToWidth(word, width);
    }
    // Empty text still gives one empty line, so callers always print at least one line.
    if (!line.isEmpty() || result.isEmpty())
        result << line;
    return result;
}

void centred(clsPrinters &printer, const QString &text)
{
    // The page printer centres on the sheet: a line may reach as far to
    // either side of the middle as the nearer edge allows.
    const qint32 middle = printer.width() / 2;
    // For example, width 8000 (middle 4000), left edge 500 and right edge 7200 give 2 * min(3200,
    // 3500) = 6400.
    const qint32 width = 2 * std::min(rightEdge(printer) - middle, middle - leftEdge(printer));
    for (const QString &line : wrapped(printer, text, width))
        printer.Centerit(line);
}

void lines(clsPrinters &printer, const QString &text)
{
    const qint32 start = printer.X();
    for (const QString &line : wrapped(printer, text, rightEdge(printer) - start)) {
        // Each line takes any pending break first and then returns to the starting X, so wrapped
        // lines keep the first line's indent.
        printer.performPendingBreak();
        printer.setX(start);
        printer.lPrintcr(line);
    }
}

QString restOfLine(const clsPrinters &printer, const QString &text)
{
    // The text is cut to the space left between the current X and the right edge.
    return printer.cutToWidth(text, rightEdge(printer) - printer.X());
}

}
