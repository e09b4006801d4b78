#include "platform/printer/PrimitivePainter.h"

#include "platform/printer/PrintCanvas.h"
#include "platform/printer/PrintFonts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

using Style = PrintCanvas::DrawStyle;

// Dash patterns in twips (on, off, ...): long enough to tell apart on paper.
QList<qreal> dashTwips(int drawStyle)
{
    switch (drawStyle) {
    case Style::Dash: return {90, 45};
    case Style::Dot: return {15, 45};
    case Style::DashDot: return {90, 45, 15, 45};
    case Style::DashDotDot: return {90, 45, 15, 45, 15, 45};
    default: return {};
    }
}

double penWidth(int drawWidth)
{
    return std::max(1, drawWidth) * PrimitivePainter::TwipsPerDrawWidth;
}

QColor printed(const QColor &color, bool monochrome)
{
    const QColor c = color.isValid() ? color : QColor(Qt::black);
    if (!monochrome)
        return c;
    const int grey = qGray(c.rgb());
    return QColor(grey, grey, grey);
}

// Inside solid keeps a wide outline within the shape it bounds.
double insideInset(const PrintPrimitive &p)
{
    return p.drawStyle == Style::InsideSolid ? penWidth(p.drawWidth) / 2 : 0;
}

QTransform twipsScale(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return QTransform::fromScale(device->logicalDpiX() / PrimitivePainter::TwipsPerInch,
                                 device->logicalDpiY() / PrimitivePainter::TwipsPerInch);
}

void paintText(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    painter.setPen(color);
    // A PDF (the "PDF" printer and CUPS queues) takes the glyphs shaped once;
    // reports print the same dates, names and amounts on every page.
    const bool oneLine = !p.text.contains(u'\n') && !p.text.contains(u'\r');
    if (oneLine && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) {
        for (const QGlyphRun &run : PrintFonts::glyphRuns(p.font, p.text))
            painter.drawGlyphRun(p.from, run);
        return;
    }
    painter.setFont(PrintFonts::toQFont(p.font));
    painter.drawText(QPointF(p.from.x(), p.from.y() + PrintFonts::ascent(p.font)),
                     PrintFonts::glyphs(p.font, p.text));
}

void paintBox(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    const double inset = insideInset(p);
    const QRectF box = QRectF(p.from, p.to).normalized().adjusted(inset, inset, -inset, -inset);
    painter.setPen(PrimitivePainter::pen(p.drawStyle, p.drawWidth, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void paintCircle(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    const double radius = std::max(0.0, p.radius - insideInset(p));
    painter.setPen(PrimitivePainter::pen(p.drawStyle, p.drawWidth, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(p.from, radius, radius);
}

void paintPoint(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    if (p.drawStyle == Style::Invisible)
        return;
    const double radius = penWidth(p.drawWidth) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(p.from, radius, radius);
}

} // namespace

QPen PrimitivePainter::pen(int drawStyle, int drawWidth, const QColor &color)
{
    if (drawStyle == Style::Invisible)
        return QPen(Qt::NoPen);
    const double width = penWidth(drawWidth);
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // As on Windows, only the thinnest lines are dashed.
    const QList<qreal> dashes = drawWidth <= 1 ? dashTwips(drawStyle) : QList<qreal>();
    if (!dashes.isEmpty()) {
        QList<qreal> pattern;
        for (qreal twips : dashes)
            pattern << twips / width;
        pen.setDashPattern(pattern);
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

void PrimitivePainter::paint(QPainter &painter, const PrintPrimitive &p, bool monochrome)
{
    painter.save();
    painter.setTransform(twipsScale(painter), true);
    painter.setRenderHint(QPainter::Antialiasing);
    paintScaled(painter, p, monochrome);
    painter.restore();
}

void PrimitivePainter::paintOwn(QPainter &painter, const PrintPrimitive &p, bool monochrome)
{
    // Every primitive sets the state it uses, so the painter's state need not
    // be saved and restored around each; a PDF then holds no state changes
    // that undo each other.
    const QTransform twips = twipsScale(painter);
    if (painter.transform() != twips)
        painter.setTransform(twips);
    if (!painter.testRenderHint(QPainter::Antialiasing))
        painter.setRenderHint(QPainter::Antialiasing);
    paintScaled(painter, p, monochrome);
}

void PrimitivePainter::paintScaled(QPainter &painter, const PrintPrimitive &p, bool monochrome)
{
    const QColor color = printed(p.color, monochrome);
    switch (p.kind) {
    case PrintPrimitive::Text:
        paintText(painter, p, color);
        break;
    case PrintPrimitive::Line:
        painter.setPen(pen(p.drawStyle, p.drawWidth, color));
        painter.drawLine(p.from, p.to);
        break;
    case PrintPrimitive::Box:
        paintBox(painter, p, color);
        break;
    case PrintPrimitive::FilledBox:
        painter.fillRect(QRectF(p.from, p.to).normalized(), color);
        break;
    case PrintPrimitive::Circle:
        paintCircle(painter, p, color);
        break;
    case PrintPrimitive::Point:
        paintPoint(painter, p, color);
        break;
    case PrintPrimitive::NewPage:
    case PrintPrimitive::EndDoc:
    case PrintPrimitive::KillDoc:
        break;
    }
}
