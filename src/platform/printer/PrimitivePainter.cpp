#include "platform/printer/PrimitivePainter.h"

#include "platform/printer/PrintCanvas.h"
#include "platform/printer/PrintFonts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

using Style = PrintCanvas::DrawStyle;

QTransform twipsScale(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return QTransform::fromScale(device->logicalDpiX() / PrimitivePainter::TwipsPerInch,
                                 device->logicalDpiY() / PrimitivePainter::TwipsPerInch);
}

void paintText(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    painter.setPen(color);
    // A PDF (CUPS queues) takes the glyphs shaped once; reports print the
    // same dates, names and amounts on every page.
    const bool pdf = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    if (!pdf)
        painter.setFont(PrintFonts::toQFont(p.font));
    const double lineHeight = PrintFonts::textHeight(p.font, QString());
    QPointF top = p.from;
    for (const QString &line : PrintFonts::lines(p.text)) {
        if (pdf) {
            for (const QGlyphRun &run : PrintFonts::glyphRuns(p.font, line))
                painter.drawGlyphRun(top, run);
        } else {
            painter.drawText(QPointF(top.x(), top.y() + PrintFonts::ascent(p.font)), PrintFonts::glyphs(p.font, line));
        }
        top.ry() += lineHeight;
    }
}

void paintBox(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    const double inset = PrimitivePainter::insideInset(p);
    const QRectF box = QRectF(p.from, p.to).normalized().adjusted(inset, inset, -inset, -inset);
    painter.setPen(PrimitivePainter::pen(p.drawStyle, p.drawWidth, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void paintCircle(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    const double radius = std::max(0.0, p.radius - PrimitivePainter::insideInset(p));
    painter.setPen(PrimitivePainter::pen(p.drawStyle, p.drawWidth, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(p.from, radius, radius);
}

void paintPoint(QPainter &painter, const PrintPrimitive &p, const QColor &color)
{
    if (p.drawStyle == Style::Invisible)
        return;
    const double radius = PrimitivePainter::penWidth(p.drawWidth) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(p.from, radius, radius);
}

} // namespace

double PrimitivePainter::penWidth(int drawWidth)
{
    return std::max(1, drawWidth) * TwipsPerDrawWidth;
}

QList<qreal> PrimitivePainter::dashTwips(int drawStyle, int drawWidth)
{
    if (drawWidth > 1)
        return {};
    // Long enough to tell apart on paper.
    switch (drawStyle) {
    case Style::Dash: return {90, 45};
    case Style::Dot: return {15, 45};
    case Style::DashDot: return {90, 45, 15, 45};
    case Style::DashDotDot: return {90, 45, 15, 45, 15, 45};
    default: return {};
    }
}

QColor PrimitivePainter::printedColor(const QColor &color, bool monochrome)
{
    const QColor c = color.isValid() ? color : QColor(Qt::black);
    if (!monochrome)
        return c;
    const int grey = qGray(c.rgb());
    return QColor(grey, grey, grey);
}

double PrimitivePainter::insideInset(const PrintPrimitive &p)
{
    return p.drawStyle == Style::InsideSolid ? penWidth(p.drawWidth) / 2 : 0;
}

QPen PrimitivePainter::pen(int drawStyle, int drawWidth, const QColor &color)
{
    if (drawStyle == Style::Invisible)
        return QPen(Qt::NoPen);
    const double width = penWidth(drawWidth);
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QList<qreal> dashes = dashTwips(drawStyle, drawWidth);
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
    const QColor color = printedColor(p.color, monochrome);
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
