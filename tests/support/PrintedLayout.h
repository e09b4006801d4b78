#pragma once

#include "platform/printer/RecordingPrintBackend.h"

#include <QList>
#include <QStringList>

// The one rule every printout keeps, checked over what the recording printer
// kept: no text runs past the printable area of its page (as the printer
// began that page: portrait or landscape) or across one of the given right
// edges (a label's, a column's) that it starts left of, and no text prints
// over another text or across a ruled vertical line (a grid's, a box's).
// Blanks at either end of a text print nothing and do not count. Each fault
// is told as a line naming the sheet (counted over every document recorded,
// from 1) and the texts.
struct PrintedLayout
{
    // X values that no text may run across from their left (label edges).
    QList<double> rightEdges = {};
    // When set, only the texts in this font are checked (against every
    // text and line): a form's own fields apart from its printed captions.
    QString onlyFont = {};
    // When set, no text may come nearer than this to a ruled vertical line
    // (a cell's bar): texts that touch their bars are faults too.
    double ruleGap = 0;

    QStringList faults(const RecordingPrintBackend &recorded) const;
};

// The sheets (counted as above) that hold output, or when rowStart is given
// only those holding a text that starts with it, but no text holding head:
// pages of a printout that lack their heads.
QList<int> pagesWithout(const RecordingPrintBackend &recorded, const QString &head, const QString &rowStart = {});
// The sheets that hold output, or when start is given a text starting with it.
QList<int> pagesWith(const RecordingPrintBackend &recorded, const QString &start = {});
// How many sheets hold output.
int printedSheets(const RecordingPrintBackend &recorded);
