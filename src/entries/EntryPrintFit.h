#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsPrinters;

// What the entry printouts (sheets, long form, ID list, relay listing) share
// to keep each text inside its place: the edges a line may use, and texts
// broken or cut to a width in the current font.
namespace EntryPrintFit {

// Gap kept between a text and the next column or bar.
constexpr qint32 ColumnGap = 60;

// The left margin.
qint32 leftEdge(const clsPrinters &printer);
// The right end of a line: the margin the rules keep, or the printable edge
// where that is nearer.
qint32 rightEdge(const clsPrinters &printer);
// The text broken at blanks into lines no wider than width; a word wider
// than a whole line is cut.
QStringList wrapped(const clsPrinters &printer, const QString &text, qint32 width);
// Prints the text centred, on as many lines as it needs within the margins.
void centred(clsPrinters &printer, const QString &text);
// Prints the text from the current X with a line end, on as many lines as it
// needs, each starting at that X and ending before the right edge.
void lines(clsPrinters &printer, const QString &text);
// The text cut to what is left of the line from the current X.
QString restOfLine(const clsPrinters &printer, const QString &text);

}
