#pragma once

#include "foundation/LabelProfile.h"

#include <QStringList>

// Prints labels on the label printer saved in [Labels]: one label a page on
// a printer with a tractor feed, otherwise on sheets of label stock 5161
// (two columns of ten) or 5160 (three columns of ten), as [Labels] Type says.
// Creating the object makes the label printer current; endDoc ends the job
// and makes the printer that was current before it current again, so the
// next report does not come out on label stock.
class Labels : public LabelProfile
{
public:
    Labels();

    // Prints one label, its lines from first to last.
    void printLabel(const QStringList &lines);
    // Ends the job. Labels printed afterwards start a new job at the first
    // position of a new sheet.
    void endDoc();

private:
    // Makes the label printer current and sets it up for labels.
    void setUpPrinter();
    void placeOnSheet();
    void printOnePage(const QStringList &lines);
    void printOnSheet(const QStringList &lines);

    bool m_sheetMode = false;
    qint16 m_rowCount = 0;
    bool m_leftNext = true;
    qint16 m_topMargin = 792;
    qint16 m_columnCount = 2;
    qint16 m_nextColumn = 1;
    qint16 m_labelLeft = 0;
    // The printer current before the job, current again after it.
    PrinterInfo m_printerBefore;
    bool m_jobEnded = false;
};
