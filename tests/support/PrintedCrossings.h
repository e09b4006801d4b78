#pragma once

#include "platform/printer/RecordingPrintBackend.h"

#include <QStringList>

// What a recorded printout does wrong with its texts, one line per fault
// naming the page and the texts: a text past the printable area (or past
// rightEdge twips, when given), two texts of a page printed over each other,
// a vertical rule through a text. Leading and trailing blanks do not count.
QStringList printedCrossings(const RecordingPrintBackend &recorded, double rightEdge = 0);
