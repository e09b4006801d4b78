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
    fuzzing::ImportCheck check(*db);
    TeamFile::Options options;
    options.makeInactive = size % 2 == 1;
    const ImportReport report = TeamFile::importFile(*db, path, options);
    if (!check.stored(report))
        return 0;
    FUZZ_CHECK(check.added(QStringLiteral("Kids")) == report.swimmersAdded);
    FUZZ_CHECK(check.added(QStringLiteral("SwimEvents")) == report.swims);

    const ImportReport again = TeamFile::importFile(*db, path, options);
    FUZZ_CHECK(again.stored);
    FUZZ_CHECK(again.swimmersAdded == 0);
    return 0;
}
