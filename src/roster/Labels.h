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
    // A job not ended (cut short by an error, or set up and never printed)
    // is dropped, and the printer current before it is current again at its
    // set-up: no label font, paper source or position outlives the job.
    ~Labels();
    Labels(const Labels &) = delete;
    Labels &operator=(const Labels &) = delete;

    // Prints one label, its lines from first to last. Nothing runs past the
    // label or the printable edge: a line too wide prints smaller, down to
    // MinimumPoints, and what is still too wide is cut. When keptEnd is
    // given it ends the first line whole (a balance). A first line too wide
    // even at MinimumPoints gives way to the first of shorterFirst that fits
    // at some size; when none does, the shortest is cut before the kept end.
    void printLabel(const QStringList &lines, const QString &keptEnd = QString(), const QStringList &shorterFirst = {});
    // What each job of these labels is called ("Address labels"): names its PDF file.
    void setDocumentTitle(const QString &title) { m_title = title; }
    // The smallest size a label line shrinks to.
    static constexpr double MinimumPoints = 7;
    // Ends the job. Labels printed afterwards start a new job at the first
    // position of a new sheet.
    void endDoc();

private:
    // Sends or drops the job and gives the printer back.
    void endJob(bool send);
    // Makes the label printer current and sets it up for labels.
    void setUpPrinter();
    void placeOnSheet();
    // The room for text on a label at that left edge, in twips.
    qint32 labelWidth(qint16 left) const;
    // Each line of a label as its forms, the whole line first.
    void printOnePage(const QList<QStringList> &lines, const QString &keptEnd);
    void printOnSheet(const QList<QStringList> &lines, const QString &keptEnd);
    // Prints the line (or one of its shorter forms) at the current position,
    // fitted into width twips.
    void printFitted(const QStringList &forms, const QString &keptEnd, qint32 width);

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
    QString m_title;
};
