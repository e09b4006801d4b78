// A squad entry file: any file, read into a meet's entry list against a
// club of four swimmers. Property: what is read saves, or its save is refused
// in words and leaves the file as it was (a value the file cannot keep: a NUL,
// a letter outside its code page); what is saved reads back and saves to the
// same bytes.
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

#include <QDate>
#include <QFile>

namespace {

struct SquadRead
{
    QByteArray saved;
    int swimmers;
    bool refused;
};

// Reads the file into a new entry list and saves the list over it.
SquadRead readAndSave(Database &db, const Meet &meet, const QString &path)
{
    clsEntries entries;
    entries.setDB(db);
    entries.setMeet(meet);
    file squadFile;
    squadFile.setFile(path);
    FUZZ_CHECK(entries.readEntry(squadFile));
    const QByteArray before = fuzzing::readBytes(path);
    if (!entries.saveReadFiles().isEmpty()) {
        FUZZ_CHECK(fuzzing::readBytes(path) == before);
        return {before, entries.count(), true};
    }
    return {fuzzing::readBytes(path), entries.count(), false};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::addSwimmers(*db, 4);
    // Swimmers of an age at the sample meet (2005): one born after the meet has
    // no age the file can hold, and its save is refused naming it.
    for (int key = 1; key <= 4; ++key)
        db->execute(QStringLiteral("UPDATE Kids SET Birthday = ? WHERE KidKey = ?"), {QDate(1994, 1, key), key});
    const std::unique_ptr<Meet> meet = fuzzing::sampleMeet();
    const QString path = fuzzing::path(QStringLiteral("meet/Gold.ini"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    const SquadRead once = readAndSave(*db, *meet, path);
    if (once.refused)
        return 0;
    const SquadRead twice = readAndSave(*db, *meet, path);
    FUZZ_CHECK(twice.saved == once.saved);
    FUZZ_CHECK(twice.swimmers <= once.swimmers);
    return 0;
}
