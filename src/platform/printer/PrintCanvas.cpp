#include "platform/printer/PrintCanvas.h"

#include "platform/printer/PrintFonts.h"

QColor PrintCanvas::colorFromLong(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void PrintCanvas::setFont(const PrintFont &font)
{
    setFontName(font.name);
    setFontSize(font.size);
    setFontBold(font.bold);
    setFontItalic(font.italic);
}

void PrintCanvas::setFontSize(double points)
{
    if (points > 0)
        m_font.size = points;
}

void PrintCanvas::setDrawStyle(int style)
{
    m_drawStyle = (style >= Solid && style <= InsideSolid) ? style : Solid;
}

void PrintCanvas::setDrawWidth(int width)
{
    m_drawWidth = std::max(1, width);
}

double PrintCanvas::textWidth(const QString &text) const
{
    return PrintFonts::textWidth(m_font, text);
}

double PrintCanvas::textHeight(const QString &text) const
{
    return PrintFonts::textHeight(m_font, text);
}

void PrintCanvas::print(const QString &text, LineEnd end)
{
    PrintPrimitive p;
    p.kind = PrintPrimitive::Text;
    p.from = QPointF(m_x, m_y);
    p.text = text;
    p.font = m_font;
    p.color = m_foreColor;
    output(p);
    if (end == EndLine) {
        m_x = 0;
        m_y += textHeight(text);
    } else {
        m_x += textWidth(text);
    }
}

void PrintCanvas::line(double x1, double y1, double x2, double y2, const QColor &color)
{
    drawShape(shapeOf(PrintPrimitive::Line, {x1, y1}, {x2, y2}, color));
}

void PrintCanvas::lineTo(double x, double y, const QColor &color)
{
    line(m_x, m_y, x, y, color);
}

void PrintCanvas::box(double x1, double y1, double x2, double y2, const QColor &color)
{
    drawShape(shapeOf(PrintPrimitive::Box, {x1, y1}, {x2, y2}, color));
}

void PrintCanvas::filledBox(double x1, double y1, double x2, double y2, const QColor &color)
{
    drawShape(shapeOf(PrintPrimitive::FilledBox, {x1, y1}, {x2, y2}, color));
}

void PrintCanvas::circle(double x, double y, double radius, const QColor &color)
{
    PrintPrimitive p = shapeOf(PrintPrimitive::Circle, {x, y}, {x, y}, color);
    p.radius = radius;
    drawShape(p);
}

void PrintCanvas::pSet(double x, double y, const QColor &color)
{
    drawShape(shapeOf(PrintPrimitive::Point, {x, y}, {x, y}, color));
}

void PrintCanvas::drawn(const PrintPrimitive &)
{
}

void PrintCanvas::resetCanvas()
{
    m_x = 0;
    m_y = 0;
    m_font = PrintFont();
    m_drawStyle = Solid;
    m_drawWidth = 1;
    m_foreColor = Qt::black;
}

void PrintCanvas::output(const PrintPrimitive &primitive)
{
    drawn(primitive);
    paint(primitive);
}

void PrintCanvas::drawShape(const PrintPrimitive &p)
{
    output(p);
    m_x = p.to.x();
    m_y = p.to.y();
}

PrintPrimitive PrintCanvas::shapeOf(PrintPrimitive::Kind kind, QPointF from, QPointF to, const QColor &color) const
{
    PrintPrimitive p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.color = color.isValid() ? color : m_foreColor;
    p.drawStyle = m_drawStyle;
    p.drawWidth = m_drawWidth;
    return p;
}
