#include "platform/printer/TrueTypeSubset.h"

#include "platform/printer/SfntDirectory.h"

#include <QByteArrayView>
#include <QMap>
#include <QtEndian>

#include <optional>
#include <vector>

namespace {

// Flags of a composite glyph's component record.
constexpr quint16 ComponentArgsAreWords = 0x0001;
constexpr quint16 ComponentHasScale = 0x0008;
constexpr quint16 ComponentHasMoreComponents = 0x0020;
constexpr quint16 ComponentHasXYScale = 0x0040;
constexpr quint16 ComponentHasTwoByTwo = 0x0080;

constexpr qsizetype HeadLength = 54;
constexpr qsizetype HeadCheckSumAdjustment = 8;
constexpr qsizetype HeadIndexToLocFormat = 50;
constexpr qsizetype MaxpNumGlyphs = 4;
constexpr qsizetype GlyphHeaderLength = 10;
constexpr qsizetype PostHeaderLength = 32;
constexpr quint32 PostFormat3 = 0x00030000;
constexpr quint32 SfntVersionTrueType = 0x00010000;
constexpr qsizetype SfntHeaderLength = 12;
constexpr qsizetype SfntTableRecordLength = 16;
constexpr quint32 SfntChecksumMagic = 0xB1B0AFBA;

void appendSfntUInt16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void appendSfntUInt32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void padSfntTo4(QByteArray &out)
{
    out.append((4 - out.size() % 4) % 4, '\0');
}

// A short loca entry: the offset halved.
std::optional<quint32> shortLocaOffset(QByteArrayView loca, qsizetype glyph)
{
    const std::optional<quint16> half = SfntDirectory::uint16At(loca, glyph * 2);
    if (!half)
        return std::nullopt;
    return quint32(*half) * 2;
}

// The sum of the bytes as big-endian words, the last one padded with zeros.
quint32 sfntChecksum(QByteArrayView bytes)
{
    quint32 sum = 0;
    qsizetype at = 0;
    for (; at + 4 <= bytes.size(); at += 4)
        sum += qFromBigEndian<quint32>(bytes.data() + at);
    quint32 last = 0;
    for (qsizetype i = 0; i < 4; ++i)
        last = (last << 8) | (at + i < bytes.size() ? quint8(bytes[at + i]) : 0);
    return sum + last;
}

// The glyphs of a font's glyf table as its loca places them, and which of them
// the subset keeps.
class SubsetGlyphTable
{
public:
    static std::optional<SubsetGlyphTable> read(const QByteArray &head, const QByteArray &maxp, const QByteArray &loca,
                                                const QByteArray &glyf)
    {
        const std::optional<quint16> count = SfntDirectory::uint16At(maxp, MaxpNumGlyphs);
        const std::optional<quint16> format = SfntDirectory::uint16At(head, HeadIndexToLocFormat);
        if (!count || *count == 0 || !format || *format > 1)
            return std::nullopt;
        const bool longOffsets = *format == 1;
        SubsetGlyphTable table(glyf, *count);
        for (qsizetype i = 0; i <= *count; ++i) {
            const std::optional<quint32> offset = longOffsets ? SfntDirectory::uint32At(loca, i * 4) : shortLocaOffset(loca, i);
            if (!offset)
                return std::nullopt;
            table.m_offsets.push_back(*offset);
        }
        return table;
    }

    quint32 count() const { return quint32(m_state.size()); }

    // Keeps the glyph and every component of it, recursively. False when the
    // glyph or a component lies outside glyf, is cut short, names a glyph the
    // font lacks or contains itself.
    bool keep(quint32 root)
    {
        struct Open
        {
            quint32 glyph;
            std::vector<quint16> components;
            size_t next = 0;
        };
        if (m_state[root] == Kept)
            return true;
        // A walk of our own rather than recursion: a damaged font can nest
        // composites as deep as it has glyphs.
        std::vector<Open> path;
        const auto open = [&](quint32 glyph) {
            std::optional<std::vector<quint16>> components = componentsOf(glyph);
            if (!components)
                return false;
            m_state[glyph] = Opened;
            path.push_back({glyph, std::move(*components)});
            return true;
        };
        if (!open(root))
            return false;
        while (!path.empty()) {
            Open &top = path.back();
            if (top.next == top.components.size()) {
                m_state[top.glyph] = Kept;
                path.pop_back();
                continue;
            }
            const quint16 component = top.components[top.next++];
            if (component >= count() || m_state[component] == Opened)
                return false;
            if (m_state[component] == Unseen && !open(component))
                return false;
        }
        return true;
    }

    // The glyf table of the glyphs kept, each 4-byte aligned, and its loca in
    // the long format.
    void write(QByteArray &glyf, QByteArray &loca) const
    {
        for (quint32 glyph = 0; glyph < count(); ++glyph) {
            appendSfntUInt32(loca, quint32(glyf.size()));
            if (m_state[glyph] == Kept) {
                glyf.append(*glyphData(glyph));
                padSfntTo4(glyf);
            }
        }
        appendSfntUInt32(loca, quint32(glyf.size()));
    }

private:
    enum State : quint8 { Unseen, Opened, Kept };

    SubsetGlyphTable(const QByteArray &glyf, quint16 count)
        : m_glyf(glyf)
        , m_state(count, Unseen)
    {
        m_offsets.reserve(count + 1);
    }

    // The glyph's bytes; nothing when loca places them outside glyf or too
    // short for a glyph's header.
    std::optional<QByteArrayView> glyphData(quint32 glyph) const
    {
        const quint32 start = m_offsets[glyph];
        const quint32 end = m_offsets[glyph + 1];
        if (start > end || end > quint64(m_glyf.size()))
            return std::nullopt;
        if (end > start && end - start < GlyphHeaderLength)
            return std::nullopt;
        return QByteArrayView(m_glyf).sliced(start, end - start);
    }

    // The glyphs a composite glyph is made of (none for a simple or empty one).
    std::optional<std::vector<quint16>> componentsOf(quint32 glyph) const
    {
        const std::optional<QByteArrayView> data = glyphData(glyph);
        if (!data)
            return std::nullopt;
        std::vector<quint16> components;
        if (data->isEmpty() || qint16(*SfntDirectory::uint16At(*data, 0)) >= 0)
            return components;
        qsizetype at = GlyphHeaderLength;
        for (;;) {
            const std::optional<quint16> flags = SfntDirectory::uint16At(*data, at);
            const std::optional<quint16> component = SfntDirectory::uint16At(*data, at + 2);
            if (!flags || !component)
                return std::nullopt;
            at += 4 + ((*flags & ComponentArgsAreWords) ? 4 : 2);
            if (*flags & ComponentHasScale)
                at += 2;
            else if (*flags & ComponentHasXYScale)
                at += 4;
            else if (*flags & ComponentHasTwoByTwo)
                at += 8;
            if (at > data->size())
                return std::nullopt;
            components.push_back(*component);
            if (!(*flags & ComponentHasMoreComponents))
                return components;
        }
    }

    QByteArray m_glyf;
    std::vector<quint32> m_offsets;
    std::vector<State> m_state;
};

// The tables as one sfnt file: the directory sorted by tag, each table
// 4-byte aligned with its checksum, and head's checksum adjustment set.
QByteArray sfntFile(const QMap<QByteArray, QByteArray> &tables)
{
    const auto count = quint16(tables.size());
    quint16 power = 1;
    quint16 selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray file;
    appendSfntUInt32(file, SfntVersionTrueType);
    appendSfntUInt16(file, count);
    appendSfntUInt16(file, quint16(power * 16));
    appendSfntUInt16(file, selector);
    appendSfntUInt16(file, quint16((count - power) * 16));
    qsizetype offset = SfntHeaderLength + SfntTableRecordLength * count;
    qsizetype headOffset = 0;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        if (table.key() == "head")
            headOffset = offset;
        file.append(table.key());
        appendSfntUInt32(file, sfntChecksum(table.value()));
        appendSfntUInt32(file, quint32(offset));
        appendSfntUInt32(file, quint32(table.value().size()));
        offset += (table.value().size() + 3) / 4 * 4;
    }
    for (const QByteArray &table : tables) {
        file.append(table);
        padSfntTo4(file);
    }
    qToBigEndian(quint32(SfntChecksumMagic - sfntChecksum(file)), file.data() + headOffset + HeadCheckSumAdjustment);
    return file;
}

} // namespace

bool TrueTypeSubset::isTrueType(const QRawFont &font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
}

QByteArray TrueTypeSubset::subset(const QRawFont &font, const QList<quint32> &glyphs)
{
    if (!font.isValid())
        return {};
    return subset([&font](const char *tag) { return font.fontTable(tag); }, glyphs);
}

QByteArray TrueTypeSubset::subset(const TableReader &tables, const QList<quint32> &glyphs)
{
    QByteArray head = tables("head");
    const QByteArray maxp = tables("maxp");
    const QByteArray loca = tables("loca");
    const QByteArray glyf = tables("glyf");
    QMap<QByteArray, QByteArray> written{{"hhea", tables("hhea")}, {"maxp", maxp}, {"hmtx", tables("hmtx")}};
    // A glyf table of none but empty glyphs is empty: its loca says whether
    // it is missing.
    if (head.size() < HeadLength || written.values().contains(QByteArray()) || loca.isEmpty())
        return {};
    std::optional<SubsetGlyphTable> glyphTable = SubsetGlyphTable::read(head, maxp, loca, glyf);
    if (!glyphTable || !glyphTable->keep(0))
        return {};
    for (const quint32 glyph : glyphs) {
        if (glyph < glyphTable->count() && !glyphTable->keep(glyph))
            return {};
    }
    glyphTable->write(written["glyf"], written["loca"]);
    qToBigEndian(quint16(1), head.data() + HeadIndexToLocFormat);
    qToBigEndian(quint32(0), head.data() + HeadCheckSumAdjustment);
    written.insert("head", head);

    // The hinting programs and the metrics a viewer may read; post without
    // the glyph names.
    for (const char *tag : {"cvt ", "fpgm", "prep", "OS/2"}) {
        const QByteArray table = tables(tag);
        if (!table.isEmpty())
            written.insert(tag, table);
    }
    QByteArray post = tables("post").left(PostHeaderLength);
    if (post.size() == PostHeaderLength) {
        qToBigEndian(PostFormat3, post.data());
        written.insert("post", post);
    }
    return sfntFile(written);
}
