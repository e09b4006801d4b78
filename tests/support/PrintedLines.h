#pragma once

#include "platform/printer/RecordingPrintBackend.h"

#include <QStringList>

// The recorded printout as lines: the texts of each line, on each page,
// joined with "|" where a text stands apart from the one before it.
QStringList printedLines(const RecordingPrintBackend &recorded);
