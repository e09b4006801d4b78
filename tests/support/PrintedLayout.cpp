#include "support/PrintedLayout.h"

#include "platform/printer/PrintFonts.h"

#include <QRectF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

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

// Each primitive's sheet, counted over the whole recording: a second
// document's page 1 is a sheet of its own.
QList<std::pair<int, PrintPrimitive>> bySheet(const RecordingPrintBackend &recorded)
{
    QList<std::pair<int, PrintPrimitive>> sheets;
    int sheet = 1;
    for (const PrintPrimitive &p : recorded.primitives()) {
        if (p.kind == PrintPrimitive::NewPage || p.kind == PrintPrimitive::EndDoc || p.kind == PrintPrimitive::KillDoc)
            ++sheet;
        else
            sheets.append({sheet, p});
    }
    return sheets;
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

QString where(const Inked &t) { return QStringLiteral("page %1: \"%2\"").arg(t.page).arg(t.text); }

} // namespace

QStringList PrintedLayout::faults(const RecordingPrintBackend &recorded) const
{
    const QList<std::pair<int, PrintPrimitive>> sheets = bySheet(recorded);
    QList<Inked> texts;
    for (const auto &[sheet, p] : sheets) {
        if (p.kind == PrintPrimitive::Text && !p.text.trimmed().isEmpty())
            texts.append(inked(sheet, p));
    }
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Inked &t = texts[i];
        if (!onlyFont.isEmpty() && t.font != onlyFont)
            continue;
        if (t.box.left() < -Slack || t.box.right() > printableWidth + Slack || t.box.bottom() > printableHeight + Slack)
            found << where(t) + QStringLiteral(" runs past the printable area");
        for (const double edge : rightEdges) {
            if (t.box.left() < edge && t.box.right() > edge + Slack)
                found << where(t) + QStringLiteral(" runs across X %1").arg(edge);
        }
        for (qsizetype j = onlyFont.isEmpty() ? i + 1 : 0; j < texts.size(); ++j) {
            if (j != i && texts[j].page == t.page && overlaps(t.box, texts[j].box))
                found << where(t) + QStringLiteral(" prints over \"%1\"").arg(texts[j].text);
        }
    }
    for (const auto &[sheet, line] : sheets) {
        if (line.kind != PrintPrimitive::Line || std::abs(line.from.x() - line.to.x()) > Slack)
            continue;
        const QRectF rule(line.from.x(), std::min(line.from.y(), line.to.y()), 0, std::abs(line.to.y() - line.from.y()));
        for (const Inked &t : texts) {
            if (!onlyFont.isEmpty() && t.font != onlyFont)
                continue;
            if (t.page == sheet && t.box.left() < rule.left() - Slack && t.box.right() > rule.left() + Slack &&
                t.box.top() < rule.bottom() - Slack && rule.top() < t.box.bottom() - Slack)
                found << where(t) + QStringLiteral(" runs across the line at X %1").arg(rule.left());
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

QSet<int> sheetsHolding(const RecordingPrintBackend &recorded, const QString *text)
{
    QSet<int> sheets;
    for (const auto &[sheet, p] : bySheet(recorded)) {
        if (text ? p.kind == PrintPrimitive::Text && p.text == *text
                 : (p.kind == PrintPrimitive::Text && !p.text.trimmed().isEmpty()) || p.kind == PrintPrimitive::Line)
            sheets.insert(sheet);
    }
    return sheets;
}

} // namespace

int printedSheets(const RecordingPrintBackend &recorded) { return int(sheetsHolding(recorded, nullptr).size()); }

QList<int> pagesWithout(const RecordingPrintBackend &recorded, const QString &text)
{
    const QSet<int> pages = sheetsHolding(recorded, nullptr);
    const QSet<int> holding = sheetsHolding(recorded, &text);
    QList<int> without;
    for (const int page : pages) {
        if (!holding.contains(page))
            without.append(page);
    }
    std::sort(without.begin(), without.end());
    return without;
}
