#pragma once

#include "platform/printer/PrintPrimitive.h"

#include <QPen>

class QPainter;

// The one place where primitives become paint: every printer backend and
// every picture drawn on screen goes through here, so they cannot drift.
// Coordinates are twips from the painter's origin, which the paint device
// puts at the corner of its printable area.
class PrimitivePainter
{
public:
    // Printer units: 1440 twips to the inch; a draw width of 1 is one dot of a
    // 300 dpi printer.
    static constexpr double TwipsPerInch = 1440;
    static constexpr double TwipsPerPoint = 20;
    static constexpr double TwipsPerDrawWidth = 4.8;

    // Paints one primitive; in monochrome colours print as greys. The
    // painter's state is as before afterwards.
    static void paint(QPainter &painter, const PrintPrimitive &primitive, bool monochrome);
    // The same on a painter that only primitives draw on (a printer's): its
    // transform, pen, brush and font are left as the primitive set them.
    static void paintOwn(QPainter &painter, const PrintPrimitive &primitive, bool monochrome);

    // The drawing rules every backend shares. The width of a line in twips.
    static double penWidth(int drawWidth);
    // The dash pattern of a line style in twips (on, off, ...); empty for a
    // solid line. As on Windows, only the thinnest lines are dashed.
    static QList<qreal> dashTwips(int drawStyle, int drawWidth);
    // The colour printed: black when none is given, greys in monochrome.
    static QColor printedColor(const QColor &color, bool monochrome);
    // How far an inside-solid outline keeps within the shape it bounds.
    static double insideInset(const PrintPrimitive &primitive);

    // The pen of a line style (0 solid, 1 dash, 2 dot, 3 dash-dot,
    // 4 dash-dot-dot, 5 invisible, 6 inside solid) at a draw width.
    static QPen pen(int drawStyle, int drawWidth, const QColor &color);

private:
    static void paintScaled(QPainter &painter, const PrintPrimitive &primitive, bool monochrome);
};
