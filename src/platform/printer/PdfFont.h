#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>

#include <array>
#include <vector>

class PdfObjectWriter;

// One font file of a PDF document: a TrueType font embedded as a composite
// font whose character codes are the font's own glyph numbers, cut down to
// the glyphs the document uses. Sizes are set where the text is drawn, so one
// font serves every size. A font without TrueType outlines cannot be embedded
// this way: its texts are drawn as outlines instead.
class PdfFont
{
public:
    // The font as the resource "/F<number>", written as object `object`.
    PdfFont(const QRawFont &font, int number, int object);

    const QRawFont &rawFont() const { return m_font; }
    bool embeddable() const { return m_embeddable; }
    const QByteArray &resourceName() const { return m_resource; }
    int object() const { return m_object; }

    // The glyph of a character that prints alone (see PdfFont.cpp), 0 when
    // the font has none or the character needs shaping. A glyph found here
    // counts as used, with the character as its text.
    quint32 glyphOf(char16_t character);
    // Marks a glyph used; `character` 0 when its text is not known.
    void use(quint32 glyph, char32_t character = 0);

    // The outline of a glyph as path operators in twips, from its origin on
    // the baseline (for fonts that are not embeddable).
    const QByteArray &outline(quint32 glyph);

    // The font's objects: the font, its descendant, descriptor, font file and
    // text mapping.
    void write(PdfObjectWriter &out) const;

private:
    QByteArray postScriptName() const;
    QList<quint32> usedGlyphs() const;
    QByteArray widths(const QList<quint32> &glyphs) const;
    QByteArray descriptor(int fontFile) const;
    QByteArray toUnicode() const;

    QRawFont m_font;
    bool m_embeddable;
    QByteArray m_resource;
    int m_object;
    // Characters below 256 looked up once; -1 until looked up.
    std::array<qint32, 256> m_latin;
    QHash<char16_t, quint32> m_others;
    std::vector<char32_t> m_used; // by glyph: its text, or NotMapped; Unused when not used
    QHash<quint32, QByteArray> m_outlines;
};
