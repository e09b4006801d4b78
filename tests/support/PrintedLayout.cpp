#include "support/PrintedLayout.h"

#include "platform/printer/PrimitivePainter.h"
#include "platform/printer/PrintFonts.h"

#include <QRectF>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A twip of rounding either way is not a fault.
constexpr double Slack = 1;

struct Inked
{
    int page;
    QRectF box;
    QString text;
    QString font;
};

// A drawn primitive with its sheet, counted over the whole recording (a
// second document's page 1 is a sheet of its own), and the printable area of
// the page the printer began for it.
struct OnSheet
{
    int sheet;
    QSizeF printable;
    PrintPrimitive primitive;
};

bool isBoundary(const PrintPrimitive &p)
{
    return p.kind == PrintPrimitive::NewPage || p.kind == PrintPrimitive::EndDoc || p.kind == PrintPrimitive::KillDoc;
}

// Follows the printer's own rule for beginning pages: a document begins its
// first page at its first output or page break, a page break begins the next
// page at the next output.
QList<OnSheet> bySheet(const RecordingPrintBackend &recorded)
{
    QList<OnSheet> drawn;
    const QList<PageSetup> &pages = recorded.pages();
    int sheet = 1;
    qsizetype begun = -1;
    bool open = false;
    bool pending = false;
    const auto begin = [&] {
        ++begun;
        open = true;
        pending = false;
    };
    for (const PrintPrimitive &p : recorded.primitives()) {
        if (!isBoundary(p)) {
            if (!open || pending)
                begin();
            const QRectF area = begun < pages.size() ? pages[begun].layout.paintRect(QPageLayout::Point) : QRectF();
            drawn.append({sheet, area.size() * PrimitivePainter::TwipsPerPoint, p});
            continue;
        }
        ++sheet;
        if (p.kind == PrintPrimitive::NewPage) {
            if (!open)
                begin();
            pending = true;
        } else {
            open = false;
            pending = false;
        }
    }
    return drawn;
}

// The box of the text's ink: blanks at either end print nothing.
Inked inked(int sheet, const PrintPrimitive &p)
{
    const QString text = p.text.trimmed();
    const qsizetype lead = p.text.indexOf(text.isEmpty() ? QChar() : text.front());
    const double x = p.from.x() + PrintFonts::textWidth(p.font, p.text.left(lead));
    return {sheet, QRectF(x, p.from.y(), PrintFonts::textWidth(p.font, text), PrintFonts::textHeight(p.font, text)), text, p.font.name};
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - Slack && b.left() < a.right() - Slack && a.top() < b.bottom() - Slack &&
           b.top() < a.bottom() - Slack;
}

bool pastArea(const QRectF &box, const QSizeF &printable)
{
    return box.left() < -Slack || box.top() < -Slack || box.right() > printable.width() + Slack ||
           box.bottom() > printable.height() + Slack;
}

QString where(const Inked &t) { return QStringLiteral("page %1: \"%2\"").arg(t.page).arg(t.text); }

} // namespace

QStringList PrintedLayout::faults(const RecordingPrintBackend &recorded) const
{
    const QList<OnSheet> sheets = bySheet(recorded);
    QList<Inked> texts;
    QList<QSizeF> areas;
    for (const OnSheet &drawn : sheets) {
        if (drawn.primitive.kind == PrintPrimitive::Text && !drawn.primitive.text.trimmed().isEmpty()) {
            texts.append(inked(drawn.sheet, drawn.primitive));
            areas.append(drawn.printable);
        }
    }
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Inked &t = texts[i];
        if (!onlyFont.isEmpty() && t.font != onlyFont)
            continue;
        if (pastArea(t.box, areas[i]))
            found << where(t) + QStringLiteral(" runs past the printable area (%1 wide)").arg(areas[i].width());
        for (const double edge : rightEdges) {
            if (t.box.left() < edge && t.box.right() > edge + Slack)
                found << where(t) + QStringLiteral(" runs across X %1").arg(edge);
        }
        for (qsizetype j = onlyFont.isEmpty() ? i + 1 : 0; j < texts.size(); ++j) {
            if (j != i && texts[j].page == t.page && overlaps(t.box, texts[j].box))
                found << where(t) + QStringLiteral(" prints over \"%1\"").arg(texts[j].text);
        }
    }
    for (const OnSheet &drawn : sheets) {
        const PrintPrimitive &line = drawn.primitive;
        if (line.kind != PrintPrimitive::Line || std::abs(line.from.x() - line.to.x()) > Slack)
            continue;
        const QRectF rule(line.from.x(), std::min(line.from.y(), line.to.y()), 0, std::abs(line.to.y() - line.from.y()));
        for (const Inked &t : texts) {
            if (!onlyFont.isEmpty() && t.font != onlyFont)
                continue;
            if (t.page != drawn.sheet || t.box.top() >= rule.bottom() - Slack || rule.top() >= t.box.bottom() - Slack)
                continue;
            if (t.box.left() < rule.left() - Slack && t.box.right() > rule.left() + Slack)
                found << where(t) + QStringLiteral(" runs across the line at X %1").arg(rule.left());
            else if (ruleGap > 0 && t.box.left() < rule.left() + ruleGap - Slack && t.box.right() > rule.left() - ruleGap + Slack)
                found << where(t) + QStringLiteral(" touches the line at X %1").arg(rule.left());
        }
    }
    // Enough to see what is wrong.
    constexpr qsizetype Shown = 12;
    if (found.size() > Shown) {
        const qsizetype more = found.size() - Shown;
        found.resize(Shown);
        found << QStringLiteral("and %1 more").arg(more);
    }
    return found;
}

namespace {

bool isOutput(const PrintPrimitive &p)
{
    return (p.kind == PrintPrimitive::Text && !p.text.trimmed().isEmpty()) || p.kind == PrintPrimitive::Line;
}

QList<int> sorted(const QSet<int> &sheets)
{
    QList<int> list(sheets.begin(), sheets.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

QList<int> pagesWith(const RecordingPrintBackend &recorded, const QString &start)
{
    QSet<int> sheets;
    for (const OnSheet &drawn : bySheet(recorded)) {
        const PrintPrimitive &p = drawn.primitive;
        if (start.isEmpty() ? isOutput(p) : p.kind == PrintPrimitive::Text && p.text.startsWith(start))
            sheets.insert(drawn.sheet);
    }
    return sorted(sheets);
}

int printedSheets(const RecordingPrintBackend &recorded) { return int(pagesWith(recorded).size()); }

QList<int> pagesWithout(const RecordingPrintBackend &recorded, const QString &head, const QString &rowStart)
{
    const QList<int> rows = pagesWith(recorded, rowStart);
    QSet<int> without(rows.begin(), rows.end());
    for (const OnSheet &drawn : bySheet(recorded)) {
        if (drawn.primitive.kind == PrintPrimitive::Text && drawn.primitive.text.contains(head))
            without.remove(drawn.sheet);
    }
    return sorted(without);
}
