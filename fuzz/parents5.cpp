// The former version's family file (Parents5.rec): any bytes, imported into
// an empty club. Properties: a file that is not whole records and padding,
// or any run that stores nothing, leaves every table as it was; one that
// stores adds the families and swimmers its report counts.
#include "foundation/TextLineReader.h"
#include "interchange/Parents5File.h"
#include "interchange/RecordFileEnd.h"
#include "platform/db/Database.h"
#include "support/FuzzClub.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path(QStringLiteral("Parents5.rec"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    std::unique_ptr<Database> db = fuzzing::freshClub();
    fuzzing::ImportCheck check(*db);
    const ImportReport report = Parents5File::importFile(*db, path);
    if (!check.stored(report))
        return 0;
    // Whole records, and after them nothing but padding (NUL bytes, blanks,
    // line ends: a copy's end, no record) up to the end or to a Ctrl-Z (what
    // a DOS copy appends, whatever follows it).
    const QByteArray all(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const QByteArray after = all.mid(qsizetype(size / Parents5File::RecordSize) * Parents5File::RecordSize);
    const qsizetype endMark = after.indexOf(TextLineReader::EndMarkByte);
    FUZZ_CHECK(RecordFileEnd::isPadding(endMark < 0 ? after : after.left(endMark)));
    FUZZ_CHECK(report.familiesAdded <= int(size / Parents5File::RecordSize));
    FUZZ_CHECK(check.added(QStringLiteral("Parents")) == report.familiesAdded);
    FUZZ_CHECK(check.added(QStringLiteral("Kids")) == report.swimmersAdded);
    return 0;
}
