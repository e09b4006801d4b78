// SDIF and .cl2 results: any file, read and imported into a club of four swimmers.
// Properties: a run that stores nothing leaves every table as it was; a run
// that stores adds the rows its report counts, at least one swim or relay,
// and every time it stores is a swim's (above 0, below NT).
#include "interchange/SDIFile.h"
#include "interchange/SdifReader.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // The choices of the import dialog come from the input's length, so
    // that every byte stays the file's.
    const size_t choices = size % 16;
    const bool cl2 = choices & 1, addUnmatched = choices & 2, bothTimes = choices & 4, longCourse = choices & 8;
    const QString path = fuzzing::path(cl2 ? QStringLiteral("results.cl2") : QStringLiteral("results.sd3"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));

    const SdifFileContents contents = SdifReader::read(path, SDIFile::takenColumns);
    FUZZ_CHECK(contents.problem.isEmpty() == (contents.problemLine == 0));

    // A file the reader refuses is refused by the header check with the same
    // words; a line that is not text refuses it only when the header or the
    // club's own records need that line.
    SDIFile header;
    const bool headerRead = header.readMeet(path);
    FUZZ_CHECK(headerRead == header.headerProblem().isEmpty());
    if (!contents.problem.isEmpty() || contents.unreadable.empty())
        FUZZ_CHECK(header.headerProblem() == contents.problem);

    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::addSwimmers(*db, 4);
    fuzzing::ImportCheck check(*db);
    SDIFile importer;
    importer.setDB(*db);
    importer.addUnmatched(addUnmatched);
    if (bothTimes)
        importer.importBothTimes();
    fuzzing::AnsweringHost host(true);
    const ImportReport report = importer.import(path, QStringLiteral("Spring Invite"), QStringLiteral("Hartford, CT"),
                                                QDate(2024, 3, 16), longCourse ? QStringLiteral("LCM") : QStringLiteral("YDS"),
                                                longCourse, addUnmatched, host);
    if (!check.stored(report))
        return 0;
    FUZZ_CHECK(contents.problem.isEmpty() && headerRead);
    FUZZ_CHECK(check.added(QStringLiteral("Kids")) == report.swimmersAdded);
    FUZZ_CHECK(check.added(QStringLiteral("SwimEvents")) == report.swims + report.splits);
    FUZZ_CHECK(check.added(QStringLiteral("Relays")) == report.relays);
    FUZZ_CHECK(check.added(QStringLiteral("RelayKid")) == report.legs);
    FUZZ_CHECK(report.swims + report.relays > 0);
    for (const char *table : {"SwimEvents", "Relays"})
        FUZZ_CHECK(db->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE NOT (swimtime > 0 AND swimtime < 10000)")
                                  .arg(QLatin1String(table)))
                       .toInt()
                   == 0);
    return 0;
}
