// The former version's family file (Parents5.rec): any bytes, imported into
// an empty club. Properties: a file that is not whole records, or any run
// that stores nothing, leaves every table as it was; one that stores adds
// the families and swimmers its report counts.
#include "interchange/Parents5File.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path(QStringLiteral("Parents5.rec"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    std::unique_ptr<Database> db = fuzzing::freshClub();
    const QMap<QString, int> before = fuzzing::clubRowCounts(*db);
    const ImportReport report = Parents5File::importFile(*db, path);
    const QMap<QString, int> after = fuzzing::clubRowCounts(*db);
    if (!report.stored) {
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(!report.problems.isEmpty());
        return 0;
    }
    FUZZ_CHECK(size % Parents5File::RecordSize == 0);
    FUZZ_CHECK(report.familiesAdded <= int(size / Parents5File::RecordSize));
    FUZZ_CHECK(after["Parents"] - before["Parents"] == report.familiesAdded);
    FUZZ_CHECK(after["Kids"] - before["Kids"] == report.swimmersAdded);
    return 0;
}
