#pragma once

#include "platform/printer/RecordingPrintBackend.h"

#include <QList>
#include <QStringList>

// The one rule every printout keeps, checked over what the recording printer
// kept: no text runs past the printable area or across one of the given right
// edges (a label's, a column's) that it starts left of, and no text prints
// over another text or across a ruled vertical line (a grid's, a box's). Each
// fault is told as a line naming the sheet (counted over every document
// recorded, from 1) and the texts.
struct PrintedLayout
{
    // X values that no text may run across from their left (label edges).
    QList<double> rightEdges = {};
    // When set, only the texts in this font are checked (against every
    // text and line): a form's own fields apart from its printed captions.
    QString onlyFont = {};
    // The printable area, in twips (Letter with quarter-inch margins).
    double printableWidth = 12240 - 720;
    double printableHeight = 15840 - 720;

    QStringList faults(const RecordingPrintBackend &recorded) const;
};

// The sheets (counted as above) that hold output but not the text.
QList<int> pagesWithout(const RecordingPrintBackend &recorded, const QString &text);
// How many sheets hold output.
int printedSheets(const RecordingPrintBackend &recorded);
