#pragma once

#include "platform/printer/PrintFont.h"
#include "platform/printer/PrintPrimitive.h"

#include <QColor>
#include <QString>

// A surface drawn the way the Windows printer and picture boxes were drawn:
// positions in twips from the top-left corner, a current position that text
// and lines move, a current font, and a line style, width and colour that
// stay in effect until changed. The printer and the on-screen pictures both
// draw through it.
class PrintCanvas
{
public:
    // Line styles.
    enum DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5, InsideSolid = 6 };
    // What printing a text does afterwards: go to the start of the next line
    // (Print text) or stay at the end of the text (Print text;).
    enum LineEnd { EndLine, KeepLine };

    virtual ~PrintCanvas() = default;

    // A colour stored the Windows way, as a 32-bit number 0x00BBGGRR
    // (0xFF is red, 0xFF0000 blue, 0 black).
    static QColor colorFromLong(quint32 bgr);

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const PrintFont &font() const { return m_font; }
    void setFont(const PrintFont &font);
    QString fontName() const { return m_font.name; }
    double fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }
    bool fontItalic() const { return m_font.italic; }
    void setFontName(const QString &name) { m_font.name = name; }
    // Sizes in points; a size not above 0 is ignored.
    void setFontSize(double points);
    void setFontBold(bool bold) { m_font.bold = bold; }
    void setFontItalic(bool italic) { m_font.italic = italic; }

    int drawStyle() const { return m_drawStyle; }
    // A style outside 0 to 6 draws solid.
    void setDrawStyle(int style);
    int drawWidth() const { return m_drawWidth; }
    // At least 1.
    void setDrawWidth(int width);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }

    // Width of the text's widest line and height of its lines in the current
    // font, in twips; the height of one line is also that of an empty text.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;

    // Prints the text with its top-left corner at the current position in
    // the current font and colour. EndLine then moves to X 0 one line lower;
    // KeepLine leaves X at the end of the text and Y unchanged.
    void print(const QString &text, LineEnd end = EndLine);

    // Lines, boxes, circles and points in the current style and width. A
    // colour left out (invalid) means the fore colour. Each leaves the current
    // position at its end point, corner or centre.
    void line(double x1, double y1, double x2, double y2, const QColor &color = QColor());
    // A line from the current position.
    void lineTo(double x, double y, const QColor &color = QColor());
    void box(double x1, double y1, double x2, double y2, const QColor &color = QColor());
    void filledBox(double x1, double y1, double x2, double y2, const QColor &color = QColor());
    void circle(double x, double y, double radius, const QColor &color = QColor());
    void pSet(double x, double y, const QColor &color = QColor());

protected:
    // Paints a primitive where the canvas draws (nothing when it cannot: the
    // position still moves).
    virtual void paint(const PrintPrimitive &primitive) = 0;
    // Told of every primitive before it is painted.
    virtual void drawn(const PrintPrimitive &primitive);

    // Back to a fresh surface's position, font and drawing state.
    void resetCanvas();

private:
    // Tells of a primitive and paints it.
    void output(const PrintPrimitive &primitive);
    // The same for a shape, which leaves the current position at its end.
    void drawShape(const PrintPrimitive &p);
    PrintPrimitive shapeOf(PrintPrimitive::Kind kind, QPointF from, QPointF to, const QColor &color) const;

    double m_x = 0;
    double m_y = 0;
    PrintFont m_font;
    int m_drawStyle = Solid;
    int m_drawWidth = 1;
    QColor m_foreColor = Qt::black;
};
