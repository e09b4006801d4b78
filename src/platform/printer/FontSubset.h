#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>

// A TrueType font cut down to the glyphs a document uses, to embed in a PDF,
// by HarfBuzz's subsetter. The PDF names glyphs by the font's own ids
// (Identity CID to glyph map), so the ids are kept: glyphs not used stay in
// the font as empty glyphs. Only the tables a PDF reader draws with are kept
// (outlines, metrics, hinting), post without glyph names.
class FontSubset
{
public:
    // Whether the font has TrueType outlines (glyf and loca), which is what can be embedded this way.
    static bool isTrueType(const QRawFont &font);
    // The font file keeping the outlines of the glyphs given and of glyph 0 (and the components of the
    // composite glyphs kept). Ids past the font's glyphs are passed over. Empty when the font cannot be
    // cut down: the caller then falls back.
    static QByteArray subset(const QRawFont &font, const QList<quint32> &glyphs);
};
