#pragma once
#include "history/ChartScale.h"
#include "history/strokeset.h"

#include <QList>
#include <QString>

class clsPrinters;

// The progress chart on one page of the page printer: the swimmer's name
// and "Yearly progress chart" above, the chart in the middle band of the
// page with its time and month axes, a legend row per season to the right
// and the event under it. In monochrome the seasons differ by line style.
class ProgressChartPrintout
{
public:
    explicit ProgressChartPrintout(clsPrinters &pages) : m_pages(pages) {}
    // Needs at least one series with a point; the caller ends the document.
    void printChart(const QList<strokeset> &series, const QString &swimmerName, const QString &strokeText);

private:
    void printMonthAxis();
    void printTimeAxis(const QString &strokeText);
    void printSeason(const QDate &start, int row);
    void printSeries(const strokeset &series, int &seasonCount);
    qint16 xPos(const QDate &date) const;
    qint16 yPos(float seconds) const;

    clsPrinters &m_pages;
    ChartScale::Geometry m_chart;
};
