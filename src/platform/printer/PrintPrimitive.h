#pragma once

#include "platform/printer/PrintFont.h"

#include <QColor>
#include <QPointF>
#include <QString>

// One thing drawn on a page (or one page or document call), in twips from the
// top-left corner of the printable area. Every backend paints primitives the
// same way; the recording backend also keeps them for tests.
struct PrintPrimitive
{
    enum Kind { Text, Line, Box, FilledBox, Circle, Point, NewPage, EndDoc, KillDoc };

    Kind kind = Text;
    int page = 1;        // the printer's page number when it was drawn
    QPointF from;        // text: top-left corner; line and box: first corner; circle and point: centre
    QPointF to;          // line and box: second corner
    double radius = 0;   // circle
    QString text;        // text
    PrintFont font;      // text
    QColor color;        // as asked, before any monochrome conversion
    int drawStyle = 0;   // lines, boxes, circles and points
    int drawWidth = 1;
};

// Its members move by a plain copy of their bytes: a growing list of a
// long report's primitives moves them instead of copying each one.
Q_DECLARE_TYPEINFO(PrintPrimitive, Q_RELOCATABLE_TYPE);
