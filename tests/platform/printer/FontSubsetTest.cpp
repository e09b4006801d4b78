#include "platform/printer/FontSubset.h"
#include "platform/printer/TrueTypeTables.h"

#include <QFont>
#include <QPainterPath>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

const QString SubsetText = QStringLiteral("Brought fwd 1,234.56");
constexpr int SubsetPixelSize = 200;

QRawFont subsetSourceFont(const QString &family)
{
    QFont font(family);
    font.setPixelSize(SubsetPixelSize);
    return QRawFont::fromFont(font);
}

quint16 subsetWord(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

// Where the font's loca places a glyph in its glyf table.
quint32 glyphOffset(const QRawFont &font, quint32 glyph)
{
    const QByteArray loca = font.fontTable("loca");
    return subsetWord(font.fontTable("head"), 50) == 1 ? qFromBigEndian<quint32>(loca.constData() + glyph * 4)
                                                       : subsetWord(loca, glyph * 2) * 2u;
}

// The tags of a font file's table directory.
QByteArrayList tableTags(const QByteArray &file)
{
    QByteArrayList tags;
    for (qsizetype i = 0; i < subsetWord(file, 4); ++i)
        tags.append(file.mid(12 + 16 * i, 4));
    return tags;
}

void expectSameGlyphs(const QRawFont &cut, const QRawFont &font, const QList<quint32> &glyphs)
{
    for (const quint32 glyph : glyphs) {
        EXPECT_EQ(cut.pathForGlyph(glyph), font.pathForGlyph(glyph)) << glyph;
        EXPECT_EQ(cut.advancesForGlyphIndexes({glyph}), font.advancesForGlyphIndexes({glyph})) << glyph;
    }
}

TEST(FontSubset, KeepsTheGlyphsUsedUnderTheirOwnIdsAndEmptiesTheRest)
{
    for (const char *family : {"Liberation Sans", "Liberation Mono", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        const QRawFont font = subsetSourceFont(family);
        ASSERT_TRUE(FontSubset::isTrueType(font));
        const QList<quint32> glyphs = font.glyphIndexesForString(SubsetText);
        const QByteArray file = FontSubset::subset(font, glyphs);
        EXPECT_LT(file.size(), font.fontTable("glyf").size() / 4);

        const QRawFont cut(file, SubsetPixelSize);
        ASSERT_TRUE(cut.isValid());
        expectSameGlyphs(cut, font, glyphs);
        // Glyph 0 is kept whether used or not; a letter not in the text is not.
        expectSameGlyphs(cut, font, {0});
        const quint32 dropped = font.glyphIndexesForString("C").value(0);
        ASSERT_LT(dropped, *std::max_element(glyphs.begin(), glyphs.end()));
        EXPECT_FALSE(font.pathForGlyph(dropped).isEmpty());
        EXPECT_TRUE(cut.pathForGlyph(dropped).isEmpty());
        // Only what a PDF reader draws with; post without glyph names.
        EXPECT_EQ(tableTags(file),
                  QByteArrayList({"OS/2", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post", "prep"}));
        EXPECT_EQ(TrueTypeTables::uint32At(cut.fontTable("post"), 0), 0x00030000u);
    }
}

TEST(FontSubset, CompositeGlyphKeepsItsComponents)
{
    const QRawFont font = subsetSourceFont("DejaVu Sans");
    const quint32 composite = font.glyphIndexesForString(QString(QChar(0x01FA))).value(0);
    const QByteArray glyph = font.fontTable("glyf").mid(glyphOffset(font, composite), 14);
    ASSERT_LT(qint16(subsetWord(glyph, 0)), 0) << "not a composite glyph";
    const quint32 component = subsetWord(glyph, 12);

    const QRawFont cut(FontSubset::subset(font, {composite}), SubsetPixelSize);
    ASSERT_TRUE(cut.isValid());
    EXPECT_FALSE(cut.pathForGlyph(composite).isEmpty());
    EXPECT_FALSE(cut.pathForGlyph(component).isEmpty());
    expectSameGlyphs(cut, font, {composite, component});
}

TEST(FontSubset, IdsPastTheFontAndFontsWithoutOutlines)
{
    const QRawFont font = subsetSourceFont("Liberation Sans");
    const QRawFont cut(FontSubset::subset(font, {font.glyphIndexesForString("B").value(0), 0xFFFF, 0xFFFFFFFF}),
                       SubsetPixelSize);
    ASSERT_TRUE(cut.isValid());
    EXPECT_FALSE(cut.pathForGlyph(font.glyphIndexesForString("B").value(0)).isEmpty());
    EXPECT_TRUE(FontSubset::subset(QRawFont(), {1}).isEmpty());
    EXPECT_TRUE(FontSubset::subset(QRawFont(QByteArray("not a font at all"), SubsetPixelSize), {1}).isEmpty());
}

TEST(TrueTypeTables, PostScriptNamePrefersTheWindowsRecordAndStaysInsideTheTable)
{
    // A naming table: format 0, two records, strings after them.
    const auto nameTable = [](const QList<std::array<quint16, 6>> &records, const QByteArray &strings) {
        QByteArray table(6, '\0');
        qToBigEndian(quint16(records.size()), table.data() + 2);
        qToBigEndian(quint16(6 + 12 * records.size()), table.data() + 4);
        for (const auto &record : records) {
            for (quint16 value : record) {
                char bytes[2];
                qToBigEndian(value, bytes);
                table.append(bytes, 2);
            }
        }
        return table + strings;
    };
    const QByteArray windows("\0A\0r\0i\0a\0l\0M\0T", 14);
    // platform, encoding, language, name id, length, offset
    EXPECT_EQ(TrueTypeTables::postScriptName(nameTable({{1, 0, 0, 6, 5, 14}, {3, 1, 0x409, 6, 14, 0}}, windows + "Helve")),
              "ArialMT");
    EXPECT_EQ(TrueTypeTables::postScriptName(nameTable({{3, 1, 0x409, 1, 14, 0}, {1, 0, 0, 6, 5, 14}}, windows + "Helve")),
              "Helve");
    // A record whose string runs past the table, and a table cut short.
    EXPECT_EQ(TrueTypeTables::postScriptName(nameTable({{3, 1, 0x409, 6, 40, 0}}, windows)), "");
    EXPECT_EQ(TrueTypeTables::postScriptName(nameTable({{3, 1, 0x409, 6, 14, 0}}, windows).left(20)), "");
    EXPECT_EQ(TrueTypeTables::postScriptName(subsetSourceFont("Liberation Sans").fontTable("name")), "LiberationSans");
    EXPECT_FALSE(TrueTypeTables::uint16At(QByteArray("a"), 0));
    EXPECT_FALSE(TrueTypeTables::uint32At(QByteArray("abcd"), 1));
    EXPECT_EQ(TrueTypeTables::uint32At(QByteArray("\0\3\0\0", 4), 0), 0x00030000u);
}

} // namespace
