#include "interchange/UssNumbersImport.h"

#include "interchange/ImportTransaction.h"
#include "interchange/NamedProblems.h"
#include "interchange/SdifReader.h"
#include "interchange/SdifSwimmerColumns.h"

#include "platform/db/Recordset.h"
#include "roster/kids.h"

#include <QFileInfo>

namespace {

// Stores the D3's ID into the swimmer its D0 names. A swimmer found by name
// alone whose stored birth date differs from the file's is another swimmer
// of that name: the ID stays where it is. What was not stored is named.
void storeUssNumber(kids &swimmers, const SdifRecord &swimmer, const SdifRecord &idRecord, const QString &where,
                    ImportReport &report, NamedProblems &notStored)
{
    const QString name = swimmer.trimmed(12, 39);
    const QString id = idRecord.trimmed(3, 16);
    if (id.isEmpty())
        return;
    if (!name.contains(u',')) {
        notStored.add(QStringLiteral("%1: \"%2\" is no swimmer's name").arg(where, name));
        return;
    }
    const SdifName parts = SdifName::split(name);
    const SdifIdentity who = SdifIdentity::read(swimmer, 40, 56);
    bool found = false;
    const std::unique_ptr<Recordset> match =
        swimmers.findSwimmer(parts.last, parts.first, who.initials, who.birthText, QString(), found);
    if (!found) {
        notStored.add(QStringLiteral("%1: %2 is none of the club's swimmers").arg(where, name));
        return;
    }
    const QDate stored = match->value("Birthday").toDate();
    if (who.birthday && stored.isValid() && stored != *who.birthday) {
        notStored.add(QStringLiteral("%1: %2, born %3, has only the name of the club's swimmer born %4")
                          .arg(where, name, who.birthday->toString(QStringLiteral("MM-dd-yyyy")),
                               stored.toString(QStringLiteral("MM-dd-yyyy"))));
        return;
    }
    match->edit();
    match->setValue("IDNumber", id);
    match->update();
    ++report.idNumbers;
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
    const QString fileName = QFileInfo(path).fileName();
    runImportTransaction(db, path, report, [&] {
        kids swimmers;
        swimmers.setDB(db);
        NamedProblems notStored(QStringLiteral("ID numbers of ") + fileName + QStringLiteral(" that were not stored (%1): %2."));
        const SdifRecord *current = nullptr;
        for (std::size_t at = 0; at < contents.records.size(); ++at) {
            const SdifRecord &record = contents.records[at];
            if (record.code() == u"D0") {
                current = &record;
            } else if (record.code() == u"D3" && current) {
                const QString where = QStringLiteral("line %1").arg(at + 1);
                storeUssNumber(swimmers, *current, record, where, report, notStored);
            }
        }
        notStored.addTo(report);
        return true;
    });
    return report;
}
