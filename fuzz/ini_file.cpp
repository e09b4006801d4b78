// The INI store: any file content, then a few writes of any names and values.
// Properties: the writes made in one pass leave the file byte for byte as the
// same writes one by one; every value written reads back as getProfile gives
// it, through a snapshot too; a write whose names cannot be stored is refused
// and changes nothing.
#include "foundation/IniLine.h"
#include "foundation/Profile.h"
#include "foundation/Windows1252.h"
#include "support/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <utility>

namespace {

QString fuzzedText(FuzzedDataProvider &data)
{
    // Raw UTF-16: lone surrogates, NUL, line breaks and letters outside
    // Windows-1252 all come up.
    const std::string bytes = data.ConsumeRandomLengthString(64);
    if (data.ConsumeBool())
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return QString(reinterpret_cast<const QChar *>(bytes.data()), qsizetype(bytes.size() / 2));
}

QString fuzzedName(FuzzedDataProvider &data)
{
    static const char *const known[] = {"Team", "team", " TEAM ", "Meet", "Event 1", "LSC", "lsc", "Name", ""};
    if (data.ConsumeBool())
        return QString::fromLatin1(known[data.ConsumeIntegralInRange<std::size_t>(0, std::size(known) - 1)]);
    return fuzzedText(data);
}

// What getProfile gives for a value once written.
QString readBack(const QString &value)
{
    return Profile::stripend(Windows1252::decode(IniLine::oneLine(Windows1252::encode(value)))).left(Profile::valueLength);
}

bool storable(const Profile::Write &write)
{
    return IniLine::storableSection(IniLine::storedName(write.section))
           && IniLine::storableKey(IniLine::storedName(write.key));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string content = data.ConsumeRandomLengthString(16384);
    std::vector<Profile::Write> writes(data.ConsumeIntegralInRange(1, 6));
    for (Profile::Write &write : writes) {
        write.section = fuzzedName(data);
        write.key = fuzzedName(data);
        if (!data.ConsumeBool())
            write.value = fuzzedText(data);
    }

    const QByteArray original(content.data(), qsizetype(content.size()));
    const QString batchPath = fuzzing::path("batch.ini");
    const QString singlePath = fuzzing::path("single.ini");
    fuzzing::writeBytes(batchPath, original);
    fuzzing::writeBytes(singlePath, original);
    Profile batch;
    batch.setFilename(batchPath);
    Profile single;
    single.setFilename(singlePath);

    // Reading any file is safe and keeps to the rules of a value.
    for (const Profile::Write &write : writes) {
        const QString value = batch.getProfile(write.section, write.key, "-");
        FUZZ_CHECK(value.size() <= Profile::valueLength && !value.contains(QChar(0)));
    }

    const bool allStorable = std::all_of(writes.begin(), writes.end(), storable);
    const bool written = batch.putProfiles(writes);
    FUZZ_CHECK(written == allStorable);
    if (!allStorable) {
        FUZZ_CHECK(fuzzing::readBytes(batchPath) == original);
        return 0;
    }
    for (const Profile::Write &write : writes)
        FUZZ_CHECK(single.putProfile(write.section, write.key, write.value));
    FUZZ_CHECK(fuzzing::readBytes(batchPath) == fuzzing::readBytes(singlePath));

    // The last write of each name counts; a write of no key and no value
    // drops its whole section, with what was written there before it.
    std::map<std::pair<IniLine::Name, IniLine::Name>, const Profile::Write *> last;
    for (const Profile::Write &write : writes) {
        const IniLine::Name section = IniLine::nameOf(write.section);
        if (write.key.isEmpty() && !write.value) {
            std::erase_if(last, [&section](const auto &entry) { return entry.first.first == section; });
            continue;
        }
        last[{section, IniLine::nameOf(write.key)}] = &write;
    }
    const Profile::Snapshot snapshot = batch.snapshot();
    const QString missing = QStringLiteral("<missing>");
    for (const auto &[names, write] : last) {
        const QString expected = write->value ? readBack(*write->value) : missing;
        FUZZ_CHECK(batch.getProfile(write->section, write->key, missing) == expected);
        FUZZ_CHECK(snapshot.getProfile(write->section, write->key, missing) == expected);
    }
    return 0;
}
