// The sibling meet program's record files beside a meet file: any bytes as
// the swimmer, entry, split and relay files (joined by fuzzing::PartSeparator),
// read and imported into a club of four swimmers. Properties: every chain of files
// read whole can be walked; a run that stores nothing leaves every table as
// it was; one that stores adds the rows its report counts.
#include "interchange/Vessa5Data.h"
#include "foundation/Setupdata.h"
#include "interchange/Vessa5Records.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

#include <QDate>

namespace {

void walkRecords(const Vessa5Records &records)
{
    for (int s = 1; s <= records.swimmerCount(); ++s)
        for (const Vessa5Entry *entry : records.entriesOf(s)) {
            for (qint16 round = 0; round <= 2; ++round)
                FUZZ_CHECK(records.splitsOf(*entry, round).size() <= 70);
            if (entry->relayRecord > 0)
                for (const qint16 leg : records.legsOf(entry->relayRecord))
                    FUZZ_CHECK(leg >= 0 && leg <= records.swimmerCount());
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString meetFile = fuzzing::sampleMeetFile();
    const QList<QByteArray> parts =
        fuzzing::splitParts(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)), 4);
    const char *suffixes[] = {"swmr.rc5", "entr.rc5", "splt.rc5", "rela.rc5"};
    for (int i = 0; i < 4; ++i)
        fuzzing::writeBytes(Vessa5Records::recordFile(meetFile, QString::fromLatin1(suffixes[i])), parts[i]);

    Vessa5Records records;
    // The club the importer reads as its own: the settings' team initials.
    if (records.load(meetFile, Setupdata().TeamInitials()))
        walkRecords(records);
    else
        FUZZ_CHECK(!records.problem().isEmpty());

    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::addSwimmers(*db, 4);
    fuzzing::ImportCheck check(*db);
    Vessa5Data importer;
    importer.setDB(*db);
    importer.setSplits(size % 2 == 1);
    if (size % 4 >= 2)
        importer.importBothTimes();
    fuzzing::AnsweringHost host(true);
    const ImportReport report = importer.import(meetFile, QStringLiteral("Spring Open"), QStringLiteral("Town Pool"),
                                                QDate(2005, 4, 9), QStringLiteral("YDS"), size % 2 == 1, host);
    if (!check.stored(report))
        return 0;
    FUZZ_CHECK(check.added(QStringLiteral("SwimEvents")) == report.swims + report.splits);
    FUZZ_CHECK(check.added(QStringLiteral("Relays")) == report.relays);
    FUZZ_CHECK(check.added(QStringLiteral("RelayKid")) == report.legs);
    return 0;
}
