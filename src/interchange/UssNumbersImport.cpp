#include "interchange/UssNumbersImport.h"

#include "interchange/ImportTransaction.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"

#include "platform/db/Recordset.h"
#include "roster/kids.h"

namespace {

// Stores the D3's ID into the swimmer its D0 names; false when the D0
// names nobody of the club or the ID is blank.
bool storeUssNumber(kids &swimmers, const SdifRecord &swimmer, const SdifRecord &idRecord)
{
    const QString name = swimmer.trimmed(12, 39);
    const QString id = idRecord.trimmed(3, 16);
    if (!name.contains(u',') || id.isEmpty())
        return false;
    const SdifName parts = SdifName::split(name);
    const SdifIdentity who = SdifIdentity::read(swimmer, 40, 56);
    bool found = false;
    const std::unique_ptr<Recordset> match =
        swimmers.findSwimmer(parts.last, parts.first, who.initials, who.birthText, QString(), found);
    if (!found)
        return false;
    match->edit();
    match->setValue("IDNumber", id);
    match->update();
    return true;
}

} // namespace

ImportReport UssNumbersImport::importFile(Database &db, const QString &path)
{
    ImportReport report;
    SdifFileContents contents = SdifReader::read(path);
    if (!contents.problem.isEmpty() || contents.refuseUnreadable()) {
        report.problems << contents.problem;
        return report;
    }
    report.problems << contents.notes;
    runImportTransaction(db, path, report, [&] {
        kids swimmers;
        swimmers.setDB(db);
        const SdifRecord *current = nullptr;
        for (const SdifRecord &record : contents.records) {
            if (record.code() == u"D0")
                current = &record;
            else if (record.code() == u"D3" && current && storeUssNumber(swimmers, *current, record))
                ++report.idNumbers;
        }
        return true;
    });
    return report;
}
