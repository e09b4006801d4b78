#include "entries/SeedCardFit.h"

#include "foundation/Setupdata.h"
#include "platform/printer/Printer.h"

#include <algorithm>
#include <cmath>

namespace {

// The label stocks' columns, from the printable area's left edge: 5161 two
// labels four inches apart, 5160 three 2.75 inches apart.
constexpr double SeedCardGap = 120;
constexpr double TwoColumnPitch = 5760;
constexpr double TwoColumnLastLeft = 6120;
constexpr double ThreeColumnPitch = 3960;
constexpr double ThreeColumnLastLeft = 8280;

QString seedCardCut(const Printer &printer, QString text, double width)
{
    while (!text.isEmpty() && printer.textWidth(text) > width)
        text.chop(1);
    return text;
}

} // namespace

SeedCardFit::SeedCardFit()
{
    const Printer &printer = Printer::current();
    m_font = printer.font();
    const double printable = printer.scaleWidth();
    if (printer.paperBin() == Printer::PaperBinTractor) {
        m_width = printable;
        return;
    }
    // The last column is the narrowest: it may end at the printable edge.
    const bool twoColumns = Setupdata().getLabelColumns() == 2;
    const double pitch = twoColumns ? TwoColumnPitch : ThreeColumnPitch;
    const double lastLeft = twoColumns ? TwoColumnLastLeft : ThreeColumnLastLeft;
    m_width = std::min(pitch, printable - lastLeft) - SeedCardGap;
}

QStringList SeedCardFit::fit(const QStringList &lines) const
{
    Printer &printer = Printer::current();
    printer.setFont(m_font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, printer.textWidth(line));
    if (widest > m_width) {
        // Half points, rounded down, so the line fits at the size chosen.
        const double size = std::floor(m_font.size * m_width / widest * 2) / 2;
        printer.setFontSize(std::max(MinimumPoints, size));
    }
    QStringList fitted;
    for (const QString &line : lines)
        fitted << seedCardCut(printer, line, m_width);
    return fitted;
}

void SeedCardFit::restore() const { Printer::current().setFont(m_font); }
