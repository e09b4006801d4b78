// The former version's bill files (bills.007): any text as the file of a
// swimmer with former number 7, imported into a club that has that swimmer.
// Properties: a run that stores nothing leaves every table as it was; one
// that stores adds the ledger rows its report counts, from the one file.
#include "interchange/BillFiles.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString folder = fuzzing::path(QStringLiteral("former"));
    QDir().mkpath(folder);
    fuzzing::writeBytes(folder + QStringLiteral("/bills.007"), QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::addSwimmers(*db, 1);
    db->execute(QStringLiteral("UPDATE Kids SET Billnum = 7"));
    fuzzing::ImportCheck check(*db);
    const ImportReport report = BillFiles::importFolder(*db, folder);
    if (!check.stored(report))
        return 0;
    FUZZ_CHECK(report.billFiles == 1);
    FUZZ_CHECK(check.added(QStringLiteral("Bills")) == report.bills);
    return 0;
}
