#include "platform/printer/PdfFont.h"

#include "platform/printer/PdfNumber.h"
#include "platform/printer/PdfObjectWriter.h"
#include "platform/printer/FontSubset.h"
#include "platform/printer/TrueTypeTables.h"

#include <QPainterPath>

namespace {

constexpr char32_t PdfGlyphUnused = 0xFFFFFFFF;
constexpr char32_t PdfGlyphWithoutText = 0xFFFFFFFE;
// Composite fonts number glyphs with two bytes.
constexpr quint32 PdfLastGlyph = 0xFFFF;
// Entries of one bfchar block of a text mapping, at most 100.
constexpr int PdfMappingsPerBlock = 100;

// Six capitals naming a subset, unique within the document.
QByteArray subsetTag(int number)
{
    QByteArray tag(6, 'A');
    for (int i = 5; i >= 0 && number > 0; --i, number /= 26)
        tag[i] = static_cast<char>('A' + number % 26);
    return tag;
}

// A character as a UTF-16BE hex string.
QByteArray unicodeHex(char32_t character)
{
    QByteArray hex = "<";
    char16_t units[2];
    const qsizetype count = QChar::requiresSurrogates(character) ? 2 : 1;
    if (count == 2) {
        units[0] = QChar::highSurrogate(character);
        units[1] = QChar::lowSurrogate(character);
    } else {
        units[0] = static_cast<char16_t>(character);
    }
    for (qsizetype i = 0; i < count; ++i)
        PdfNumber::appendHex4(hex, units[i]);
    return hex + '>';
}

// A big-endian field of a font table, 0 when the table is too short.
int tableField(const QByteArray &table, int offset, bool isSigned)
{
    const quint16 value = TrueTypeTables::uint16At(table, offset).value_or(0);
    return isSigned ? static_cast<qint16>(value) : value;
}

// Whether a character prints as its own glyph whatever stands beside it:
// Latin, Greek, Cyrillic, punctuation and symbols. Controls, format
// characters, combining marks and scripts whose letters join or reorder need
// Qt's shaping.
bool printsAlone(QChar c)
{
    const char16_t u = c.unicode();
    if (!(u < 0x0590 || (u >= 0x1E00 && u < 0x2C00)))
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

} // namespace

PdfFont::PdfFont(const QRawFont &font, int number, int object)
    // A font that cannot be cut down prints as outlines rather than in a
    // substitute the reader picks.
    : m_font(font), m_embeddable(FontSubset::isTrueType(font) && !FontSubset::subset(font, {}).isEmpty()),
      m_resource("F" + QByteArray::number(number)),
      m_object(object)
{
    m_latin.fill(-1);
}

quint32 PdfFont::glyphOf(char16_t character)
{
    const auto lookUp = [this](char16_t c) {
        const QChar qc(c);
        quint32 glyph = 0;
        int count = 1;
        if (!printsAlone(qc) || !m_font.glyphIndexesForChars(&qc, 1, &glyph, &count) || count != 1)
            glyph = 0;
        if (glyph != 0)
            use(glyph, c);
        return glyph;
    };
    if (character < m_latin.size()) {
        if (m_latin[character] < 0)
            m_latin[character] = static_cast<qint32>(lookUp(character));
        return static_cast<quint32>(m_latin[character]);
    }
    auto it = m_others.constFind(character);
    if (it == m_others.constEnd())
        it = m_others.insert(character, lookUp(character));
    return *it;
}

void PdfFont::use(quint32 glyph, char32_t character)
{
    if (glyph > PdfLastGlyph)
        return;
    if (glyph >= m_used.size())
        m_used.resize(glyph + 1, PdfGlyphUnused);
    char32_t &text = m_used[glyph];
    if (text == PdfGlyphUnused || text == PdfGlyphWithoutText)
        text = character == 0 ? PdfGlyphWithoutText : character;
}

const QByteArray &PdfFont::outline(quint32 glyph)
{
    auto it = m_outlines.constFind(glyph);
    if (it != m_outlines.constEnd())
        return *it;
    const QPainterPath path = m_font.pathForGlyph(glyph);
    QByteArray ops;
    const auto point = [&ops](const QPainterPath::Element &e) {
        PdfNumber::append(ops, e.x);
        ops += ' ';
        PdfNumber::append(ops, e.y);
        ops += ' ';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            point(e);
            point(path.elementAt(i + 1));
            point(path.elementAt(i + 2));
            ops += "c\n";
            i += 2;
        } else {
            point(e);
            ops += e.type == QPainterPath::MoveToElement ? "m\n" : "l\n";
        }
    }
    return *m_outlines.insert(glyph, ops);
}

QList<quint32> PdfFont::usedGlyphs() const
{
    QList<quint32> glyphs;
    for (quint32 g = 0; g < m_used.size(); ++g) {
        if (m_used[g] != PdfGlyphUnused)
            glyphs << g;
    }
    return glyphs;
}

void PdfFont::write(PdfObjectWriter &out) const
{
    const QList<quint32> glyphs = usedGlyphs();
    const QByteArray fontFile = FontSubset::subset(m_font, glyphs);
    const int descendant = out.reserve();
    const int descriptorObject = out.reserve();
    const int mapping = out.reserve();
    const int fileObject = fontFile.isEmpty() ? 0 : out.reserve();
    const QByteArray name = subsetTag(m_object) + '+' + postScriptName();
    out.writeObject(m_object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name
                                  + " /Encoding /Identity-H /DescendantFonts [" + PdfObjectWriter::reference(descendant)
                                  + "] /ToUnicode " + PdfObjectWriter::reference(mapping) + " >>");
    out.writeObject(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name
                                    + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                    + " /FontDescriptor " + PdfObjectWriter::reference(descriptorObject)
                                    + " /CIDToGIDMap /Identity /W [" + widths(glyphs) + "] >>");
    out.writeObject(descriptorObject, "<< /Type /FontDescriptor /FontName /" + name + ' ' + descriptor(fileObject) + " >>");
    out.writeStream(mapping, QByteArray(), toUnicode());
    if (fileObject)
        out.writeStream(fileObject, "/Length1 " + QByteArray::number(fontFile.size()), fontFile);
}

QByteArray PdfFont::postScriptName() const
{
    QString full = TrueTypeTables::postScriptName(m_font.fontTable("name"));
    if (full.isEmpty())
        full = m_font.familyName() + u'-' + m_font.styleName();
    QByteArray name;
    for (QChar c : full) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
            name += static_cast<char>(c.unicode());
    }
    return name.isEmpty() ? QByteArray("Font") : name;
}

QByteArray PdfFont::widths(const QList<quint32> &glyphs) const
{
    QList<QPointF> advances(glyphs.size());
    if (!glyphs.isEmpty()
        && !m_font.advancesForGlyphIndexes(glyphs.constData(), advances.data(), static_cast<int>(glyphs.size()),
                                           QRawFont::UseDesignMetrics))
        return {};
    const double perEm = 1000.0 / std::max(1.0, m_font.pixelSize());
    QByteArray w;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Consecutive glyphs share one array.
        if (i == 0 || glyphs[i] != glyphs[i - 1] + 1) {
            if (i > 0)
                w += "] ";
            w += QByteArray::number(glyphs[i]) + " [";
        } else {
            w += ' ';
        }
        PdfNumber::append(w, advances[i].x() * perEm, 3);
    }
    if (!glyphs.isEmpty())
        w += ']';
    return w;
}

QByteArray PdfFont::descriptor(int fontFile) const
{
    const QByteArray head = m_font.fontTable("head");
    const QByteArray post = m_font.fontTable("post");
    const double perUnit = 1000.0 / std::max(1, tableField(head, 18, false));
    const double perPixel = 1000.0 / std::max(1.0, m_font.pixelSize());
    const bool italic = m_font.style() != QFont::StyleNormal;
    const bool fixedPitch = TrueTypeTables::uint32At(post, 12).value_or(0) != 0;
    const double italicAngle = static_cast<qint32>(TrueTypeTables::uint32At(post, 4).value_or(0)) / 65536.0;
    // Flags: fixed pitch 1, non-symbolic 32, italic 64.
    const int flags = (fixedPitch ? 1 : 0) | 32 | (italic ? 64 : 0);
    QByteArray d = "/Flags " + QByteArray::number(flags) + " /FontBBox [";
    for (int offset = 36; offset <= 42; offset += 2) {
        PdfNumber::append(d, tableField(head, offset, true) * perUnit, 0);
        d += offset < 42 ? " " : "]";
    }
    d += " /ItalicAngle " + PdfNumber::text(italicAngle) + " /Ascent " + PdfNumber::text(m_font.ascent() * perPixel, 0)
         + " /Descent " + PdfNumber::text(-m_font.descent() * perPixel, 0) + " /CapHeight "
         + PdfNumber::text(m_font.capHeight() * perPixel, 0) + " /StemV 80";
    if (fontFile)
        d += " /FontFile2 " + PdfObjectWriter::reference(fontFile);
    return d;
}

QByteArray PdfFont::toUnicode() const
{
    QList<QByteArray> entries;
    for (quint32 g = 0; g < m_used.size(); ++g) {
        if (m_used[g] == PdfGlyphUnused || m_used[g] == PdfGlyphWithoutText)
            continue;
        QByteArray entry = "<";
        PdfNumber::appendHex4(entry, g);
        entries << entry + "> " + unicodeHex(m_used[g]) + '\n';
    }
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (qsizetype from = 0; from < entries.size(); from += PdfMappingsPerBlock) {
        const qsizetype count = std::min<qsizetype>(PdfMappingsPerBlock, entries.size() - from);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = from; i < from + count; ++i)
            cmap += entries[i];
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}
