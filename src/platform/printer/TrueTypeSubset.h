#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>

#include <functional>

// A TrueType font cut down to the glyphs a document uses, to embed in a PDF.
// The PDF names glyphs by the font's own ids (Identity CID to glyph map), so
// the subset keeps every glyph id: glyphs not used stay in the font as empty
// glyphs, their advances and the hinting tables untouched. The font's bytes
// are not trusted: whatever is damaged gives an empty subset, never a read
// outside a table.
class TrueTypeSubset
{
public:
    // Reads a table of the font by its four-letter tag ("glyf"); empty when the font has none.
    using TableReader = std::function<QByteArray(const char *tag)>;

    // Whether the font has TrueType outlines (glyf and loca), which is what can be subset here.
    static bool isTrueType(const QRawFont &font);
    // The font's tables as a whole sfnt file keeping the outlines of the glyphs given (and of glyph 0 and of
    // every component of a composite glyph kept, recursively); every other glyph is kept as an empty glyph,
    // so glyph ids do not change. Ids past the font's glyphs are passed over. Empty when the font cannot be
    // read (no head/hhea/maxp/hmtx/loca, a glyph kept that loca places outside glyf, a composite glyph that
    // contains itself, ...): the caller then falls back.
    static QByteArray subset(const QRawFont &font, const QList<quint32> &glyphs);
    static QByteArray subset(const TableReader &tables, const QList<quint32> &glyphs);
};
