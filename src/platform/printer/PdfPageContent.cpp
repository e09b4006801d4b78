#include "platform/printer/PdfPageContent.h"

#include "platform/printer/PdfFont.h"
#include "platform/printer/PdfFonts.h"
#include "platform/printer/PdfNumber.h"
#include "platform/printer/PrimitivePainter.h"
#include "platform/printer/PrintCanvas.h"
#include "platform/printer/PrintFonts.h"

#include <QGlyphRun>
#include <QPageLayout>

namespace {

// The control points of a quarter circle drawn as one Bezier curve.
constexpr double PdfCircleKappa = 0.5522847498;
constexpr qreal PdfPointsPerTwip = 1 / PrimitivePainter::TwipsPerPoint;

void appendColor(QByteArray &out, QRgb color)
{
    for (int channel : {qRed(color), qGreen(color), qBlue(color)}) {
        PdfNumber::append(out, channel / 255.0, 3);
        out += ' ';
    }
}

// A text string of the document: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfUnicodeText(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (const QChar unit : text)
        PdfNumber::appendHex4(hex, unit.unicode());
    return hex + '>';
}

bool isInvisible(const PrintPrimitive &p)
{
    return p.drawStyle == PrintCanvas::Invisible;
}

} // namespace

PdfPageContent::PdfPageContent(PdfFonts &fonts) : m_fonts(fonts)
{
}

void PdfPageContent::begin(const QPageLayout &layout)
{
    m_ops.clear();
    m_inText = false;
    m_font = nullptr;
    m_fontSize = 0;
    m_fill = qRgb(0, 0, 0);
    m_stroke = qRgb(0, 0, 0);
    m_lineWidth = -1;
    m_dashes.clear();
    m_roundCap = false;
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    // Twips downward from the printable corner; PDF counts points upward from
    // the bottom of the sheet. Lines join round.
    m_ops += PdfNumber::text(PdfPointsPerTwip) + " 0 0 " + PdfNumber::text(-PdfPointsPerTwip) + ' ';
    point(printable.left(), sheet.height() - printable.top());
    m_ops += "cm 1 j\n";
}

void PdfPageContent::draw(const PrintPrimitive &p, bool monochrome)
{
    const QRgb color = PrimitivePainter::printedColor(p.color, monochrome).rgb();
    switch (p.kind) {
    case PrintPrimitive::Text:
        setFill(color);
        drawText(p);
        break;
    case PrintPrimitive::Line:
    case PrintPrimitive::Box:
    case PrintPrimitive::Circle:
        if (isInvisible(p))
            break;
        endText();
        setStroke(color, p);
        drawStroked(p);
        break;
    case PrintPrimitive::FilledBox:
        endText();
        setFill(color);
        appendRectangle(p, 0);
        m_ops += "f\n";
        break;
    case PrintPrimitive::Point:
        if (isInvisible(p))
            break;
        endText();
        setFill(color);
        drawPoint(p);
        break;
    case PrintPrimitive::NewPage:
    case PrintPrimitive::EndDoc:
    case PrintPrimitive::KillDoc:
        break;
    }
}

const QByteArray &PdfPageContent::operators()
{
    endText();
    return m_ops;
}

void PdfPageContent::drawText(const PrintPrimitive &p)
{
    if (!p.text.contains(u'\n') && !p.text.contains(u'\r')) {
        drawLine(p.font, p.text, p.from.x(), p.from.y());
        return;
    }
    const double lineHeight = m_fonts.face(p.font).lineHeight;
    double top = p.from.y();
    for (const QString &line : PrintFonts::lines(p.text)) {
        drawLine(p.font, line, p.from.x(), top);
        top += lineHeight;
    }
}

void PdfPageContent::drawLine(const PrintFont &font, const QString &line, double x, double top)
{
    if (line.isEmpty())
        return;
    const PdfFonts::Face &face = m_fonts.face(font);
    PdfFont &pdfFont = *face.font;
    if (!pdfFont.embeddable()) {
        drawShaped(font, line, x, top);
        return;
    }
    // Without kerning, a text of the font's own characters is its glyphs one
    // after another at their advances: the font's widths place them.
    m_glyphs.clear();
    for (QChar c : PrintFonts::glyphs(font, line)) {
        const quint32 glyph = pdfFont.glyphOf(c.unicode());
        if (glyph == 0) {
            drawShaped(font, line, x, top);
            return;
        }
        appendGlyph(glyph);
    }
    beginText();
    setFont(&pdfFont, face.size);
    m_ops += "1 0 0 -1 ";
    point(x, top + face.ascent);
    m_ops += "Tm <";
    m_ops += m_glyphs;
    m_ops += "> Tj\n";
}

void PdfPageContent::drawShaped(const PrintFont &font, const QString &line, double x, double top)
{
    // Shaped glyphs stand for their text in no one-to-one way, and one drawn
    // as an outline stands for none: the line's text goes with them, so
    // that copy and search give back what was printed.
    endText();
    m_ops += "/Span << /ActualText " + pdfUnicodeText(line) + " >> BDC\n";
    for (const QGlyphRun &run : PrintFonts::glyphRuns(font, line)) {
        PdfFont &runFont = m_fonts.fontOf(run.rawFont());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const double gx = x + positions[i].x(), gy = top + positions[i].y();
            if (runFont.embeddable()) {
                runFont.use(glyphs[i]);
                beginText();
                setFont(&runFont, run.rawFont().pixelSize());
                m_glyphs.clear();
                appendGlyph(glyphs[i]);
                m_ops += "1 0 0 -1 ";
                point(gx, gy);
                m_ops += "Tm <" + m_glyphs + "> Tj\n";
            } else {
                endText();
                m_ops += "q 1 0 0 1 ";
                point(gx, gy);
                m_ops += "cm\n" + runFont.outline(glyphs[i]) + "f Q\n";
            }
        }
    }
    endText();
    m_ops += "EMC\n";
}

void PdfPageContent::drawStroked(const PrintPrimitive &p)
{
    switch (p.kind) {
    case PrintPrimitive::Line:
        point(p.from.x(), p.from.y());
        m_ops += "m ";
        point(p.to.x(), p.to.y());
        m_ops += "l S\n";
        break;
    case PrintPrimitive::Box:
        appendRectangle(p, PrimitivePainter::insideInset(p));
        m_ops += "S\n";
        break;
    default:
        appendCircle(p.from.x(), p.from.y(), std::max(0.0, p.radius - PrimitivePainter::insideInset(p)));
        m_ops += "S\n";
        break;
    }
}

void PdfPageContent::drawPoint(const PrintPrimitive &p)
{
    appendCircle(p.from.x(), p.from.y(), PrimitivePainter::penWidth(p.drawWidth) / 2);
    m_ops += "f\n";
}

void PdfPageContent::appendCircle(double x, double y, double r)
{
    const double k = r * PdfCircleKappa;
    point(x + r, y);
    m_ops += "m ";
    const double curves[4][6] = {
        {x + r, y + k, x + k, y + r, x, y + r},
        {x - k, y + r, x - r, y + k, x - r, y},
        {x - r, y - k, x - k, y - r, x, y - r},
        {x + k, y - r, x + r, y - k, x + r, y},
    };
    for (const auto &c : curves) {
        point(c[0], c[1]);
        point(c[2], c[3]);
        point(c[4], c[5]);
        m_ops += "c ";
    }
    m_ops += "h ";
}

void PdfPageContent::appendRectangle(const PrintPrimitive &p, double inset)
{
    const QRectF box = QRectF(p.from, p.to).normalized().adjusted(inset, inset, -inset, -inset);
    point(box.x(), box.y());
    number(box.width());
    m_ops += ' ';
    number(box.height());
    m_ops += " re ";
}

void PdfPageContent::setFill(QRgb color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    appendColor(m_ops, color);
    m_ops += "rg\n";
}

void PdfPageContent::setStroke(QRgb color, const PrintPrimitive &p)
{
    if (color != m_stroke) {
        m_stroke = color;
        appendColor(m_ops, color);
        m_ops += "RG\n";
    }
    const double width = PrimitivePainter::penWidth(p.drawWidth);
    if (width != m_lineWidth) {
        m_lineWidth = width;
        number(width);
        m_ops += " w\n";
    }
    const QList<qreal> dashes = PrimitivePainter::dashTwips(p.drawStyle, p.drawWidth);
    // Dashes end square so that the gaps stay as long as drawn.
    const bool roundCap = dashes.isEmpty();
    if (roundCap != m_roundCap) {
        m_roundCap = roundCap;
        m_ops += roundCap ? "1 J\n" : "0 J\n";
    }
    if (dashes != m_dashes) {
        m_dashes = dashes;
        m_ops += '[';
        for (qreal dash : dashes) {
            number(dash);
            m_ops += ' ';
        }
        m_ops += "] 0 d\n";
    }
}

void PdfPageContent::beginText()
{
    if (!m_inText)
        m_ops += "BT\n";
    m_inText = true;
}

void PdfPageContent::endText()
{
    if (m_inText)
        m_ops += "ET\n";
    m_inText = false;
}

void PdfPageContent::setFont(const PdfFont *font, double size)
{
    if (font == m_font && size == m_fontSize)
        return;
    m_font = font;
    m_fontSize = size;
    m_ops += '/' + font->resourceName() + ' ';
    number(size);
    m_ops += " Tf\n";
}

void PdfPageContent::appendGlyph(quint32 glyph)
{
    PdfNumber::appendHex4(m_glyphs, glyph);
}

void PdfPageContent::point(double x, double y)
{
    number(x);
    m_ops += ' ';
    number(y);
    m_ops += ' ';
}

void PdfPageContent::number(double value)
{
    PdfNumber::append(m_ops, value);
}
