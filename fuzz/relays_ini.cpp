// relays.ini: any file, read as a meet's relay teams. Property: what is read
// and saved reads back and saves to the same bytes.
#include "foundation/file.h"
#include "relays/RelayEntries.h"
#include "support/FuzzSupport.h"

namespace {

QByteArray readAndSave(const QString &from, const QString &to)
{
    file source;
    source.setFile(from);
    RelayEntries relays;
    relays.readRelays(source);
    FUZZ_CHECK(relays.saveRelays(to));
    return fuzzing::readBytes(to);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString input = fuzzing::path(QStringLiteral("relays.ini"));
    fuzzing::writeBytes(input, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    const QString once = fuzzing::path(QStringLiteral("relays-once.ini"));
    const QString twice = fuzzing::path(QStringLiteral("relays-twice.ini"));
    const QByteArray saved = readAndSave(input, once);
    FUZZ_CHECK(readAndSave(once, twice) == saved);
    return 0;
}
