#include "history/ProgressChartPrintout.h"

#include "foundation/Numbers.h"
#include "foundation/clsPrinters.h"

#include <cmath>

void ProgressChartPrintout::printChart(const QList<strokeset> &series, const QString &swimmerName,
                                       const QString &strokeText)
{
    if (series.isEmpty() || series.last().counter() == 0)
        return;
    m_pages.setColorList(ChartScale::seasonColours());
    m_pages.setDocumentTitle(QStringLiteral("Progress chart ") + swimmerName + strokeText);
    m_pages.setHeaderFont();
    m_pages.Centerit(swimmerName);
    m_pages.setSubHeadFont();
    m_pages.Centerit(QStringLiteral("Yearly progress chart"));
    m_pages.setPageFont();
    // The plot spans a quarter to three quarters of the page's width, and
    // from 40 % of its height from the top (the lowest time) up to 15 %.
    m_chart = ChartScale::layout(series, m_pages.width(), m_pages.height(), {0.25f, 0.5f, 0.6f, 0.25f});

    printMonthAxis();
    printTimeAxis(strokeText);
    int seasonCount = 0;
    for (const strokeset &s : series)
        printSeries(s, seasonCount);
    const int frame = ChartScale::FrameColour;
    const qint16 left = xPos(m_chart.seasonStart);
    const qint16 right = xPos(m_chart.seasonEnd);
    const qint16 bottom = yPos(m_chart.axis.lo);
    const qint16 top = yPos(m_chart.axis.hi);
    m_pages.drawLine(left, bottom, right, bottom, frame);
    m_pages.pLine(right, top, frame);
    m_pages.pLine(left, top, frame);
    m_pages.pLine(left, bottom, frame);
}

qint16 ProgressChartPrintout::xPos(const QDate &date) const
{
    return Numbers::toInteger(m_chart.x(date));
}

qint16 ProgressChartPrintout::yPos(float seconds) const
{
    return Numbers::toInteger(m_chart.y(seconds));
}

void ProgressChartPrintout::printMonthAxis()
{
    for (QDate m = m_chart.seasonStart; m < m_chart.seasonEnd; m = m.addMonths(1)) {
        const qint16 x = xPos(m);
        const qint16 bottom = yPos(m_chart.axis.lo);
        if (m != m_chart.seasonStart)
            m_pages.drawLine(x, bottom, x, yPos(m_chart.axis.hi), ChartScale::GridColour);
        // January's tick is twice as long.
        m_pages.drawLine(x, bottom, x, qint16(bottom - (m.month() == 1 ? 100 : 50)), ChartScale::FrameColour);
        m_pages.setX(x);
        m_pages.setY(bottom);
        m_pages.lPrint(ChartScale::monthLetter(m.month()));
    }
}

void ProgressChartPrintout::printTimeAxis(const QString &strokeText)
{
    const qint16 left = xPos(m_chart.seasonStart);
    for (float t = m_chart.axis.lo; t < m_chart.axis.hi; t += m_chart.axis.step) {
        // Labels end one "0" left of the plot, centred on their ticks.
        const QString label = ChartScale::timeLabel(t).trimmed();
        m_pages.setY(Numbers::toInteger(float(yPos(t)) - float(m_pages.textHeight(label)) / 2));
        m_pages.setX(qint16(qint16(m_chart.xOffset) - m_pages.textWidth(label) - m_pages.textWidth(QStringLiteral("0"))));
        m_pages.lPrint(label);
        if (t != m_chart.axis.lo && t != m_chart.axis.hi)
            m_pages.drawLine(left, yPos(t), xPos(m_chart.seasonEnd), yPos(t), ChartScale::GridColour);
        const bool onDecade = t == std::trunc(t / m_chart.axis.decade) * m_chart.axis.decade;
        m_pages.drawLine(left, yPos(t), qint16(left + (onDecade ? 100 : 50)), yPos(t), ChartScale::FrameColour);
    }
    m_pages.setY(yPos(m_chart.axis.lo) + 2 * m_pages.textHeight(QStringLiteral("A")));
    m_pages.Centerit(strokeText);
}

void ProgressChartPrintout::printSeries(const strokeset &series, int &seasonCount)
{
    for (const ChartScale::SeasonPoint &point : ChartScale::seasonPoints(series, m_chart.seasonStart)) {
        const qint16 x = xPos(point.shifted);
        const qint16 y = yPos(point.seconds);
        const auto colour = qint16(point.season);
        if (point.startsSeason) {
            printSeason(point.seasonStart, seasonCount++);
            m_pages.psett(x, y, colour);
        } else {
            m_pages.pLine(x, y, colour);
        }
        // The next line starts from the circle's centre.
        m_pages.pCircle(x, y, 20, colour);
    }
}

// A legend row per season, three text lines below the top of the plot:
// the season's text and, a blank after it, a short line in its colour or
// style.
void ProgressChartPrintout::printSeason(const QDate &start, int row)
{
    const qint16 lineHeight = m_pages.textHeight(QStringLiteral("A"));
    m_pages.setX(xPos(m_chart.seasonEnd) + m_pages.textWidth(QStringLiteral("A")));
    m_pages.setY(yPos(m_chart.axis.hi) + lineHeight * (row + 3));
    m_pages.lPrint(ChartScale::seasonText(start));
    const qint16 x = qint16(m_pages.X() + m_pages.textWidth(QStringLiteral(" ")));
    const qint16 y = Numbers::toInteger(m_pages.Y() + lineHeight / 2.0);
    m_pages.drawLine(x, y, qint16(x + m_pages.textWidth(QStringLiteral("AAAA"))), y, qint16(row));
}
