// What the PDF writer reads itself of a font: any bytes as the naming table
// (the PostScript name), then as fields at any place. Properties: the name is
// read from whole records inside the table, so it has no more characters than
// the table has bytes, and reading it twice gives the same name; a field is
// nothing exactly when it does not lie inside the bytes.
#include "platform/printer/TrueTypeTables.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const QString name = TrueTypeTables::postScriptName(input);
    FUZZ_CHECK(name.size() <= input.size());
    FUZZ_CHECK(TrueTypeTables::postScriptName(input) == name);
    for (qsizetype at : {qsizetype(-1), qsizetype(0), qsizetype(size) / 2, qsizetype(size) - 4, qsizetype(size) - 2,
                         qsizetype(size)}) {
        FUZZ_CHECK(TrueTypeTables::uint16At(input, at).has_value() == (at >= 0 && at + 2 <= input.size()));
        FUZZ_CHECK(TrueTypeTables::uint32At(input, at).has_value() == (at >= 0 && at + 4 <= input.size()));
    }
    return 0;
}
