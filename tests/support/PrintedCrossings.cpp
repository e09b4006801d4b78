#include "support/PrintedCrossings.h"

#include "platform/printer/PrintFonts.h"
#include "platform/printer/PrimitivePainter.h"

#include <QMap>
#include <QRectF>

#include <cmath>

namespace {

// Within a twip counts as touching, not crossing.
constexpr double CrossingTolerance = 1;

struct InkedText
{
    QRectF box;
    QString text;
};

bool inkedTextOf(const PrintPrimitive &p, InkedText &inked)
{
    const QString trimmed = p.text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const qsizetype lead = p.text.indexOf(trimmed);
    const double left = p.from.x() + PrintFonts::textWidth(p.font, p.text.left(lead));
    inked = {QRectF(left, p.from.y(), PrintFonts::textWidth(p.font, trimmed), PrintFonts::textHeight(p.font, trimmed)),
             trimmed};
    return true;
}

bool crosses(double aFrom, double aTo, double bFrom, double bTo)
{
    return aFrom < bTo - CrossingTolerance && bFrom < aTo - CrossingTolerance;
}

} // namespace

QStringList printedCrossings(const RecordingPrintBackend &recorded, double rightEdge)
{
    QStringList faults;
    QMap<int, QList<InkedText>> texts;
    for (const PrintPrimitive &p : recorded.primitives(PrintPrimitive::Text)) {
        InkedText inked;
        if (inkedTextOf(p, inked))
            texts[p.page].append(inked);
    }
    for (auto page = texts.cbegin(); page != texts.cend(); ++page) {
        const QList<InkedText> &onPage = page.value();
        const int index = page.key() - 1;
        const double printable = index < recorded.pages().size()
            ? recorded.pages()[index].layout.paintRect(QPageLayout::Point).width() * PrimitivePainter::TwipsPerPoint
            : 0;
        const double edge = rightEdge > 0 && rightEdge < printable ? rightEdge : printable;
        for (qsizetype i = 0; i < onPage.size(); ++i) {
            const InkedText &a = onPage[i];
            if (a.box.left() < -CrossingTolerance || a.box.right() > edge + CrossingTolerance)
                faults << QStringLiteral("page %1: \"%2\" runs past the edge (%3 > %4)")
                              .arg(page.key()).arg(a.text).arg(a.box.right()).arg(edge);
            for (qsizetype j = i + 1; j < onPage.size(); ++j) {
                const InkedText &b = onPage[j];
                if (crosses(a.box.left(), a.box.right(), b.box.left(), b.box.right())
                    && crosses(a.box.top(), a.box.bottom(), b.box.top(), b.box.bottom()))
                    faults << QStringLiteral("page %1: \"%2\" over \"%3\"").arg(page.key()).arg(a.text, b.text);
            }
        }
        for (const PrintPrimitive &line : recorded.primitives(PrintPrimitive::Line)) {
            if (line.page != page.key() || std::abs(line.from.x() - line.to.x()) > CrossingTolerance)
                continue;
            const double x = line.from.x();
            for (const InkedText &t : onPage)
                if (x > t.box.left() + CrossingTolerance && x < t.box.right() - CrossingTolerance
                    && crosses(std::min(line.from.y(), line.to.y()), std::max(line.from.y(), line.to.y()),
                               t.box.top(), t.box.bottom()))
                    faults << QStringLiteral("page %1: a rule through \"%2\"").arg(page.key()).arg(t.text);
        }
    }
    return faults;
}
