// SDIF contacts (registration) files: any file, imported into an empty club.
// Property: a run that stores nothing leaves every table as it was; one that
// stores adds the swimmers and families its report counts.
#include "interchange/SDITeam.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path(QStringLiteral("contacts.cl2"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::ImportCheck check(*db);
    SDITeam team;
    team.setDB(*db);
    const ImportReport report = team.readContacts(path);
    if (!check.stored(report))
        return 0;
    FUZZ_CHECK(check.added(QStringLiteral("Kids")) == report.swimmersAdded);
    FUZZ_CHECK(check.added(QStringLiteral("Parents")) == report.familiesAdded);
    return 0;
}
