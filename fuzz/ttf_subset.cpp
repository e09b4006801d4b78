// A TrueType font to embed in a PDF: any bytes, read as a font file by its
// table directory, cut down to a few glyphs. Properties: the subset is empty,
// or a font file whose directory lies inside it, sorted by tag, with the
// tables 4-byte aligned, every checksum right, a long loca that stays inside
// glyf, and the same glyph count; cut down again to the same glyphs it stays
// byte for byte the same.
#include "platform/printer/SfntDirectory.h"
#include "platform/printer/TrueTypeSubset.h"
#include "support/FuzzSupport.h"

#include <QtEndian>

namespace {

quint32 fuzzedSfntSum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
        sum += qFromBigEndian<quint32>(bytes.constData() + at);
    return sum;
}

TrueTypeSubset::TableReader fuzzedSfntTables(const QByteArray &file, const QList<SfntDirectory::Table> &directory)
{
    return [&file, &directory](const char *tag) { return SfntDirectory::table(file, directory, tag); };
}

void checkSfntSubset(const QByteArray &file, const QList<SfntDirectory::Table> &directory, quint16 glyphCount)
{
    FUZZ_CHECK(file.size() % 4 == 0);
    FUZZ_CHECK(fuzzedSfntSum(file) == 0xB1B0AFBA);
    for (qsizetype i = 0; i < directory.size(); ++i) {
        const SfntDirectory::Table &table = directory[i];
        FUZZ_CHECK(i == 0 || directory[i - 1].tag < table.tag);
        FUZZ_CHECK(table.offset % 4 == 0);
        QByteArray padded = file.mid(table.offset, (table.length + 3) / 4 * 4);
        if (table.tag == "head")
            padded.replace(8, 4, QByteArray(4, '\0'));
        FUZZ_CHECK(fuzzedSfntSum(padded) == table.checksum);
    }
    const QByteArray head = SfntDirectory::table(file, directory, "head");
    const QByteArray maxp = SfntDirectory::table(file, directory, "maxp");
    const QByteArray loca = SfntDirectory::table(file, directory, "loca");
    const QByteArray glyf = SfntDirectory::table(file, directory, "glyf");
    FUZZ_CHECK(head.size() >= 54 && qFromBigEndian<quint16>(head.constData() + 50) == 1);
    FUZZ_CHECK(maxp.size() >= 6 && qFromBigEndian<quint16>(maxp.constData() + 4) == glyphCount);
    FUZZ_CHECK(loca.size() == (glyphCount + 1) * 4);
    quint32 previous = 0;
    for (qsizetype at = 0; at < loca.size(); at += 4) {
        const quint32 offset = qFromBigEndian<quint32>(loca.constData() + at);
        FUZZ_CHECK(offset >= previous && offset % 4 == 0);
        previous = offset;
    }
    FUZZ_CHECK(previous == quint32(glyf.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const std::optional<QList<SfntDirectory::Table>> directory = SfntDirectory::read(input);
    if (!directory)
        return 0;
    // The glyphs kept come from the input's length, so that every byte stays
    // the font's; ids past the font's glyphs come up too.
    QList<quint32> glyphs{quint32(size), 0xFFFF};
    for (quint32 glyph = size % 3; glyph < 40; glyph += size % 5 + 1)
        glyphs.append(glyph);
    const QByteArray cut = TrueTypeSubset::subset(fuzzedSfntTables(input, *directory), glyphs);
    if (cut.isEmpty())
        return 0;

    const std::optional<QList<SfntDirectory::Table>> cutDirectory = SfntDirectory::read(cut);
    FUZZ_CHECK(cutDirectory.has_value());
    const QByteArray maxp = SfntDirectory::table(input, *directory, "maxp");
    checkSfntSubset(cut, *cutDirectory, qFromBigEndian<quint16>(maxp.constData() + 4));
    FUZZ_CHECK(TrueTypeSubset::subset(fuzzedSfntTables(cut, *cutDirectory), glyphs) == cut);
    return 0;
}
