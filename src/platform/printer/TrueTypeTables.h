#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What the PDF writer reads itself of a font's tables (the PostScript name,
// the units, the box, the italic angle, the pitch). The bytes come from font
// files from outside, so nothing is taken on trust: a field that does not lie
// inside its table reads as nothing.
class TrueTypeTables
{
public:
    // The font's PostScript name (name 6) from its naming table: the Windows
    // record in UTF-16, else the Macintosh one; empty when it has none.
    static QString postScriptName(const QByteArray &nameTable);

    // Big-endian fields: nothing when the field does not lie inside.
    static std::optional<quint16> uint16At(QByteArrayView bytes, qsizetype at);
    static std::optional<quint32> uint32At(QByteArrayView bytes, qsizetype at);
};
