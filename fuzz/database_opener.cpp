// The club database opener: any file named as the club database. Property: it
// opens (brought up to date) or reports "not opened", never half of either.
#include "foundation/dbUpdate.h"
#include "platform/db/Database.h"
#include "support/FuzzSupport.h"
#include "support/dbUpdateTestAccess.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path("Corvalin.mdb");
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + suffix);
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    bool ok = false;
    dbUpdate opener;
    std::unique_ptr<Database> db = dbUpdateTestAccess::openDB(opener, path, ok);
    FUZZ_CHECK(ok == bool(db));
    if (db)
        FUZZ_CHECK(db->isOpen());
    return 0;
}
