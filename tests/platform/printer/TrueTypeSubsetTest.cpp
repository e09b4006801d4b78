#include "platform/printer/SfntDirectory.h"
#include "platform/printer/TrueTypeSubset.h"

#include <QFont>
#include <QMap>
#include <QPainterPath>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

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

quint32 subsetLong(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 subsetGlyphCount(const QRawFont &font)
{
    return subsetWord(font.fontTable("maxp"), 4);
}

// The tables of a font, to damage one of them.
struct SubsetTables
{
    explicit SubsetTables(const QRawFont &font)
    {
        for (const char *tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep", "OS/2", "post"})
            tables.insert(tag, font.fontTable(tag));
    }

    TrueTypeSubset::TableReader reader() const
    {
        return [this](const char *tag) { return tables.value(tag); };
    }

    bool longLoca() const { return subsetWord(tables["head"], 50) == 1; }

    // Where loca places the glyph in glyf.
    quint32 glyphOffset(quint32 glyph) const
    {
        const QByteArray &loca = tables["loca"];
        return longLoca() ? subsetLong(loca, glyph * 4) : subsetWord(loca, glyph * 2) * 2u;
    }

    void setGlyphOffset(quint32 glyph, quint32 offset)
    {
        QByteArray &loca = tables["loca"];
        if (longLoca())
            qToBigEndian(offset, loca.data() + glyph * 4);
        else
            qToBigEndian(quint16(offset / 2), loca.data() + glyph * 2);
    }

    QMap<QByteArray, QByteArray> tables;
};

void expectSameGlyphs(const QRawFont &cut, const QRawFont &font, const QList<quint32> &glyphs)
{
    for (const quint32 glyph : glyphs) {
        EXPECT_EQ(cut.pathForGlyph(glyph), font.pathForGlyph(glyph)) << glyph;
        EXPECT_EQ(cut.advancesForGlyphIndexes({glyph}), font.advancesForGlyphIndexes({glyph})) << glyph;
    }
}

TEST(TrueTypeSubset, KeepsTheOutlinesAndAdvancesOfTheGlyphsUsedAndEmptiesTheRest)
{
    for (const char *family : {"Liberation Sans", "Liberation Mono", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        const QRawFont font = subsetSourceFont(family);
        ASSERT_TRUE(TrueTypeSubset::isTrueType(font));
        const QList<quint32> glyphs = font.glyphIndexesForString(SubsetText);
        const QByteArray file = TrueTypeSubset::subset(font, glyphs);
        EXPECT_LT(file.size(), font.fontTable("glyf").size() / 4);

        const QRawFont cut(file, SubsetPixelSize);
        ASSERT_TRUE(cut.isValid());
        EXPECT_EQ(subsetGlyphCount(cut), subsetGlyphCount(font));
        expectSameGlyphs(cut, font, glyphs);
        // Glyph 0 is kept whether used or not; a letter not in the text is not.
        expectSameGlyphs(cut, font, {0});
        const quint32 dropped = font.glyphIndexesForString("Z").value(0);
        EXPECT_FALSE(font.pathForGlyph(dropped).isEmpty());
        EXPECT_TRUE(cut.pathForGlyph(dropped).isEmpty());
        EXPECT_EQ(cut.advancesForGlyphIndexes({dropped}), font.advancesForGlyphIndexes({dropped}));
    }
}

TEST(TrueTypeSubset, CompositeGlyphKeepsItsComponents)
{
    const QRawFont font = subsetSourceFont("DejaVu Sans");
    const SubsetTables tables(font);
    const quint32 composite = font.glyphIndexesForString(QString(QChar(0x01FA))).value(0);
    const QByteArray glyph = tables.tables["glyf"].mid(tables.glyphOffset(composite), 14);
    ASSERT_LT(qint16(subsetWord(glyph, 0)), 0) << "not a composite glyph";
    const quint32 component = subsetWord(glyph, 12);

    const QRawFont cut(TrueTypeSubset::subset(font, {composite}), SubsetPixelSize);
    ASSERT_TRUE(cut.isValid());
    EXPECT_FALSE(cut.pathForGlyph(composite).isEmpty());
    EXPECT_FALSE(cut.pathForGlyph(component).isEmpty());
    expectSameGlyphs(cut, font, {composite, component});
}

TEST(TrueTypeSubset, FileIsAWellFormedFontWithItsChecksums)
{
    const QRawFont font = subsetSourceFont("Liberation Sans");
    const QList<quint32> glyphs = font.glyphIndexesForString(SubsetText);
    const QByteArray file = TrueTypeSubset::subset(font, glyphs);
    ASSERT_EQ(file.size() % 4, 0);
    const auto sum = [](const QByteArray &bytes) {
        quint32 total = 0;
        for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
            total += subsetLong(bytes, at);
        return total;
    };
    EXPECT_EQ(sum(file), 0xB1B0AFBAu);

    const std::optional<QList<SfntDirectory::Table>> directory = SfntDirectory::read(file);
    ASSERT_TRUE(directory);
    QByteArrayList tags;
    for (const SfntDirectory::Table &table : *directory) {
        tags.append(table.tag);
        EXPECT_EQ(table.offset % 4, 0u) << table.tag.constData();
        QByteArray bytes = file.mid(table.offset, (table.length + 3) / 4 * 4);
        if (table.tag == "head")
            bytes.replace(8, 4, QByteArray(4, '\0'));
        EXPECT_EQ(table.checksum, sum(bytes)) << table.tag.constData();
    }
    EXPECT_EQ(tags, QByteArrayList({"OS/2", "cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post", "prep"}));
    // 11 tables: searchRange 8 * 16, entrySelector 3, rangeShift (11 - 8) * 16.
    EXPECT_EQ(subsetWord(file, 4), 11);
    EXPECT_EQ(subsetWord(file, 6), 128);
    EXPECT_EQ(subsetWord(file, 8), 3);
    EXPECT_EQ(subsetWord(file, 10), 48);

    const QByteArray head = SfntDirectory::table(file, *directory, "head");
    EXPECT_EQ(subsetWord(head, 50), 1);
    const QByteArray loca = SfntDirectory::table(file, *directory, "loca");
    EXPECT_EQ(loca.size(), (subsetGlyphCount(font) + 1) * 4);
    for (qsizetype at = 0; at < loca.size(); at += 4)
        ASSERT_EQ(subsetLong(loca, at) % 4, 0u) << at;
    const QByteArray post = SfntDirectory::table(file, *directory, "post");
    EXPECT_EQ(post.size(), 32);
    EXPECT_EQ(subsetLong(post, 0), 0x00030000u);

    // The subset of the subset is itself.
    const auto reader = [&](const char *tag) { return SfntDirectory::table(file, *directory, tag); };
    EXPECT_EQ(TrueTypeSubset::subset(reader, glyphs), file);
}

TEST(TrueTypeSubset, DamagedFontGivesNothing)
{
    const QRawFont font = subsetSourceFont("DejaVu Sans");
    const quint32 composite = font.glyphIndexesForString(QString(QChar(0x01FA))).value(0);
    const quint32 letter = font.glyphIndexesForString("B").value(0);
    const SubsetTables whole(font);
    const quint32 compositeAt = whole.glyphOffset(composite);
    const auto putWord = [](QByteArray &bytes, qsizetype at, quint16 value) { qToBigEndian(value, bytes.data() + at); };

    const quint32 letterAt = whole.glyphOffset(letter);
    const quint32 glyfSize = quint32(whole.tables["glyf"].size());
    const struct
    {
        const char *what;
        std::function<void(SubsetTables &)> damage;
    } cases[] = {
        {"no glyf", [](auto &font) { font.tables.remove("glyf"); }},
        {"no hmtx", [](auto &font) { font.tables.remove("hmtx"); }},
        {"head cut short", [](auto &font) { font.tables["head"].truncate(50); }},
        {"unknown loca format", [&](auto &font) { putWord(font.tables["head"], 50, 2); }},
        {"loca cut short", [](auto &font) { font.tables["loca"].chop(4); }},
        {"loca past glyf", [&](auto &font) { font.setGlyphOffset(letter + 1, glyfSize + 8); }},
        {"loca running backwards", [&](auto &font) { font.setGlyphOffset(letter + 1, letterAt - 4); }},
        {"glyph shorter than its header", [&](auto &font) { font.setGlyphOffset(letter + 1, letterAt + 4); }},
        {"composite containing itself", [&](auto &font) { putWord(font.tables["glyf"], compositeAt + 12, composite); }},
        {"component past the glyphs", [&](auto &font) { putWord(font.tables["glyf"], compositeAt + 12, 0xFFFF); }},
        {"components running past their glyph",
         [&](auto &font) {
             // Every record says another follows.
             for (quint32 at = compositeAt + 10; at + 2 <= whole.glyphOffset(composite + 1); at += 2)
                 putWord(font.tables["glyf"], at, 0x0020 | 0x0001 | 0x0080);
         }},
    };
    ASSERT_FALSE(TrueTypeSubset::subset(whole.reader(), {letter, composite}).isEmpty());
    for (const auto &c : cases) {
        SubsetTables damaged(font);
        c.damage(damaged);
        EXPECT_TRUE(TrueTypeSubset::subset(damaged.reader(), {letter, composite}).isEmpty()) << c.what;
    }
}

} // namespace
