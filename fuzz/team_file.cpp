// Team files (*.tea): any file, imported into an empty club, then again.
// Properties: a run that stores nothing leaves every table as it was; one
// that stores adds the swimmers it counts, and the same file imported again
// finds every one of them (each keeps its swimmer number).
#include "interchange/TeamFile.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path(QStringLiteral("club.tea"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    std::unique_ptr<Database> db = fuzzing::freshClub();
    const QMap<QString, int> before = fuzzing::clubRowCounts(*db);
    TeamFile::Options options;
    options.makeInactive = size % 2 == 1;
    const ImportReport report = TeamFile::importFile(*db, path, options);
    const QMap<QString, int> after = fuzzing::clubRowCounts(*db);
    if (!report.stored) {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(!report.problems.isEmpty());
        return 0;
    }
    FUZZ_CHECK(after["Kids"] - before["Kids"] == report.swimmersAdded);
    FUZZ_CHECK(after["SwimEvents"] - before["SwimEvents"] == report.swims);

    const ImportReport again = TeamFile::importFile(*db, path, options);
    FUZZ_CHECK(again.stored);
    FUZZ_CHECK(again.swimmersAdded == 0);
    FUZZ_CHECK(fuzzing::clubRowCounts(*db)["Kids"] == after["Kids"]);
    return 0;
}
