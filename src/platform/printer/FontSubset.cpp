#include "platform/printer/FontSubset.h"

#include <hb-subset.h>
#include <hb.h>

#include <map>
#include <memory>

namespace {

// The tables a PDF reader needs of an embedded TrueType font.
constexpr const char *KeptTables[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep", "OS/2", "post"};

hb_tag_t tagOf(const char *name)
{
    return HB_TAG(name[0], name[1], name[2], name[3]);
}

// The font's tables as HarfBuzz asks for them, kept here until the subset is
// written: HarfBuzz may still read a table after it let go of its blob.
struct FontTables
{
    const QRawFont &font;
    std::map<hb_tag_t, QByteArray> read;
};

hb_blob_t *qtFontTable(hb_face_t *, hb_tag_t tag, void *tables)
{
    auto *store = static_cast<FontTables *>(tables);
    auto found = store->read.find(tag);
    if (found == store->read.end()) {
        const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), '\0'};
        found = store->read.emplace(tag, store->font.fontTable(name)).first;
    }
    const QByteArray &table = found->second;
    if (table.isEmpty())
        return nullptr;
    return hb_blob_create(table.constData(), static_cast<unsigned>(table.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
}

struct HarfBuzzDeleter
{
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
    void operator()(hb_subset_input_t *input) const { hb_subset_input_destroy(input); }
    void operator()(hb_blob_t *blob) const { hb_blob_destroy(blob); }
};
template <typename T>
using HarfBuzzPtr = std::unique_ptr<T, HarfBuzzDeleter>;

} // namespace

bool FontSubset::isTrueType(const QRawFont &font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
}

QByteArray FontSubset::subset(const QRawFont &font, const QList<quint32> &glyphs)
{
    if (!isTrueType(font))
        return {};
    FontTables tables{font, {}};
    const HarfBuzzPtr<hb_face_t> face(hb_face_create_for_tables(qtFontTable, &tables, nullptr));
    const HarfBuzzPtr<hb_subset_input_t> input(hb_subset_input_create_or_fail());
    if (!input)
        return {};
    hb_set_t *kept = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(kept, glyph);
    // Glyph 0 keeps its outline: a reader draws it for a code it cannot map.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    // Every table but those kept is dropped.
    hb_set_t *dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    hb_set_clear(dropped);
    for (const char *table : KeptTables)
        hb_set_add(dropped, tagOf(table));
    hb_set_invert(dropped);
    const HarfBuzzPtr<hb_face_t> cut(hb_subset_or_fail(face.get(), input.get()));
    if (!cut)
        return {};
    const HarfBuzzPtr<hb_blob_t> file(hb_face_reference_blob(cut.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(file.get(), &length);
    return QByteArray(data, static_cast<qsizetype>(length));
}
