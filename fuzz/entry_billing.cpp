// The club's .Ent entry file, as meet-entry billing reads it: any bytes,
// read against a small meet. Properties: a file read whole gives charges
// that can be posted, each billed charge one ledger row; a damaged one gives
// no charge and says why.
#include "billing/MeetEntryBilling.h"
#include "meets/ExchangeFiles.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::addSwimmers(*db, 4);
    const std::unique_ptr<Meet> meet = fuzzing::sampleMeet();
    const QString meetFile = fuzzing::sampleMeetFile();
    // The file under the host's name, owned by no club: billing reads it as the writer named it.
    const QString entryFile = QFileInfo(meetFile).absolutePath() + u'/' + ExchangeFiles::hostName(ExchangeFiles::Kind::Sibling);
    fuzzing::writeBytes(entryFile, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));

    MeetEntryBilling billing(*db);

    const billkid::Prices prices{Currency::fromUnits(2), Currency::fromUnits(1), Currency::fromUnits(5), Currency::fromUnits(5)};
    if (!billing.readEntries(*meet, meetFile, prices, size % 2 == 1)) {
        FUZZ_CHECK(billing.charges().empty());
        FUZZ_CHECK(!billing.problem().isEmpty());
        return 0;
    }
    int billed = 0;
    for (const auto &charge : billing.charges())
        billed += billing.isBilled(*charge) ? 1 : 0;
    const int before = db->scalar(QStringLiteral("SELECT count(*) FROM Bills")).toInt();
    billing.post(*meet);
    FUZZ_CHECK(db->scalar(QStringLiteral("SELECT count(*) FROM Bills")).toInt() - before == billed);
    return 0;
}
