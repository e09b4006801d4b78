#pragma once

#include "platform/printer/PrintFont.h"

#include <QStringList>
#include <QtGlobal>

// Keeps a seed card's lines on its label: the label font shrinks, down to
// MinimumPoints, until the widest line fits the label's width, and a line
// still too wide is cut. Made after the label printer is current with the
// label font, so the label stock and the font are the job's.
class SeedCardFit
{
public:
    static constexpr double MinimumPoints = 6;

    SeedCardFit();
    // Sets the current printer's font for this card and gives its lines.
    QStringList fit(const QStringList &lines) const;
    // The label font again, for the next card.
    void restore() const;
    // The width a line may take, in twips.
    double labelWidth() const { return m_width; }

private:
    PrintFont m_font;
    double m_width = 0;
};
