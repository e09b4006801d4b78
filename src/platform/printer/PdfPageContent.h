#pragma once

#include "platform/printer/PrintPrimitive.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

class PdfFont;
class PdfFonts;
class QPageLayout;
struct PrintFont;

// The drawing operators of one PDF page. Coordinates stay in twips from the
// printable corner, downward, as the program prints; the page's first
// operator maps them onto the sheet. Colours, line widths, dashes and fonts
// are set only when they change.
class PdfPageContent
{
public:
    explicit PdfPageContent(PdfFonts &fonts);

    // Starts a page of the layout; whatever was drawn before is dropped.
    void begin(const QPageLayout &layout);
    void draw(const PrintPrimitive &primitive, bool monochrome);
    // The page's operators so far.
    const QByteArray &operators();

private:
    void drawText(const PrintPrimitive &p);
    void drawLine(const PrintFont &font, const QString &line, double x, double top);
    // A line through Qt's shaping: characters the font lacks come from
    // fallback fonts, and fonts without TrueType outlines print as outlines.
    void drawShaped(const PrintFont &font, const QString &line, double x, double top);
    void drawStroked(const PrintPrimitive &p);
    void drawPoint(const PrintPrimitive &p);
    void appendCircle(double x, double y, double radius);
    void appendRectangle(const PrintPrimitive &p, double inset);

    void setFill(QRgb color);
    void setStroke(QRgb color, const PrintPrimitive &p);
    void beginText();
    void endText();
    void setFont(const PdfFont *font, double size);
    void appendGlyph(quint32 glyph);
    void point(double x, double y);
    void number(double value);

    PdfFonts &m_fonts;
    QByteArray m_ops;
    QByteArray m_glyphs;
    bool m_inText = false;
    const PdfFont *m_font = nullptr;
    double m_fontSize = 0;
    QRgb m_fill = 0;
    QRgb m_stroke = 0;
    double m_lineWidth = -1;
    QList<qreal> m_dashes;
    bool m_roundCap = false;
};
