// teamlist.dat: any bytes. Property: the file read from disk gives the records
// its lines give, split and decoded as every line file is.
#include "foundation/TextFileLines.h"
#include "roster/TeamList.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const QString path = fuzzing::path("teamlist.dat");
    fuzzing::writeBytes(path, content);
    const QList<TeamListRecord> read = TeamList::read(path);
    const QList<TeamListRecord> parsed = TeamList::parse(TextFileLines::decodedLines(content).join(u'\n'));
    FUZZ_CHECK(read.size() == parsed.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        FUZZ_CHECK(read[i].name == parsed[i].name && read[i].first == parsed[i].first);
    return 0;
}
