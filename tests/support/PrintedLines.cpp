#include "support/PrintedLines.h"

#include "platform/printer/PrintFonts.h"

#include <cmath>

QStringList printedLines(const RecordingPrintBackend &recorded)
{
    QStringList result;
    int page = 0;
    double y = -1;
    double end = 0;
    for (const PrintPrimitive &p : recorded.primitives(PrintPrimitive::Text)) {
        // Within a twip is the same line: a bar rounds the position to whole twips.
        if (p.page != page || std::abs(p.from.y() - y) >= 1) {
            result.append(p.text);
            page = p.page;
            y = p.from.y();
        } else {
            result.last() += (std::abs(p.from.x() - end) > 1 ? "|" : "") + p.text;
        }
        end = p.from.x() + PrintFonts::textWidth(p.font, p.text);
    }
    return result;
}
