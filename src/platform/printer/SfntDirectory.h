#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The table directory of a TrueType font file (an sfnt holding one font):
// where each table lies. Reads font files from outside, so nothing is taken
// on trust.
class SfntDirectory
{
public:
    struct Table
    {
        QByteArray tag;
        quint32 checksum = 0;
        quint32 offset = 0;
        quint32 length = 0;
    };

    // The file's tables in the order of its directory; nothing when the
    // directory is cut short or a table lies outside the file.
    static std::optional<QList<Table>> read(const QByteArray &file);
    // The bytes of the table with the tag; empty when the directory has none.
    static QByteArray table(const QByteArray &file, const QList<Table> &directory, const char *tag);

    // Big-endian fields of font data that never read past its end: nothing
    // when the field does not lie inside.
    static std::optional<quint16> uint16At(QByteArrayView bytes, qsizetype at);
    static std::optional<quint32> uint32At(QByteArrayView bytes, qsizetype at);
};
