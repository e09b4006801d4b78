// Meet files: any *.vs6 or *.vs4 content (the first byte chooses). Property:
// a meet read saves, or its save is refused in words and writes nothing (a
// value the meet file cannot keep: a NUL, a letter outside its code page);
// once saved and read, it saves, reads and saves again to the same bytes,
// with the same events and sessions.
#include "meets/Meet.h"
#include "support/FuzzSupport.h"

#include <QFile>

namespace {

QByteArray savedAs(Meet &meet, const QString &root)
{
    QFile::remove(root + ".vs6");
    meet.setFilename(root);
    FUZZ_CHECK(meet.saveMeet());
    return fuzzing::readBytes(root + ".vs6");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size == 0)
        return 0;
    const bool vs4 = bytes[0] & 1;
    const QString root = fuzzing::path("input");
    for (const char *extension : {".vs6", ".vs4"})
        QFile::remove(root + extension);
    const QString path = root + (vs4 ? ".vs4" : ".vs6");
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes) + 1, qsizetype(size - 1)));

    Meet meet;
    meet.readMeet(path);
    FUZZ_CHECK(meet.eventCount() <= Meet::largestEventCount);
    const QString first = fuzzing::path("first");
    QFile::remove(first + ".vs6");
    meet.setFilename(first);
    if (!meet.saveMeet()) {
        FUZZ_CHECK(!meet.saveError().isEmpty());
        FUZZ_CHECK(!QFile::exists(first + ".vs6"));
        return 0;
    }

    // The first save may still hold what reads back otherwise (a date that is
    // no date reads as today's); from the second on, nothing changes.
    Meet second;
    second.readMeet(fuzzing::path("first.vs6"));
    const QByteArray secondBytes = savedAs(second, fuzzing::path("second"));
    Meet third;
    third.readMeet(fuzzing::path("second.vs6"));
    FUZZ_CHECK(savedAs(third, fuzzing::path("third")) == secondBytes);
    FUZZ_CHECK(third.eventCount() == second.eventCount() && third.numsessions() == second.numsessions());
    for (qint16 i = 1; i <= third.eventCount(); ++i)
        FUZZ_CHECK(third.eventName(i) == second.eventName(i));
    return 0;
}
