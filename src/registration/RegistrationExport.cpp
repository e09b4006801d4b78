#include "registration/RegistrationExport.h"

#include "foundation/FixedText.h"
#include "foundation/Setupdata.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ReplacingFile.h"
#include "platform/WaitCursor.h"
#include "registration/PendingFiles.h"
#include "registration/RegistrationSummary.h"

#include <utility>

namespace {

RegistrationExport::StepHook &stepHook()
{
    static RegistrationExport::StepHook hook;
    return hook;
}

void reached(RegistrationExport::Step step)
{
    if (stepHook())
        stepHook()(step);
}

} // namespace

namespace {

// Writes the record and names what its columns changed (a text cut to its
// width, a letter without a plain form), after whose it is.
void writeRegistrationRecord(QIODevice &out, const FixedRecord &record, const QString &whose, QStringList &changed)
{
    out.write(record.bytes());
    for (const QString &change : record.changes())
        changed << (whose.isEmpty() ? change : whose + QStringLiteral(": ") + change);
}

} // namespace

void RegistrationExport::setStepHook(StepHook hook) { stepHook() = std::move(hook); }

QString RegistrationExport::write(Database &db, Setupdata &settings, clsPrinters &printer, const QString &path,
                                  const FixedRecord &header, Recordset &rows, const Builder &build,
                                  RegistrationRecords::Counts &counts)
{
    WaitCursor wait;
    counts = {};
    // A file an earlier run left waiting goes in place before anything else.
    if (const QString left = PendingFiles::finishAll(db); !left.isEmpty())
        return left;
    // Written under a temporary name beside the file; the swimmers are stamped
    // registered in the same transaction that records the file as ready, and
    // it takes its place after the commit (PendingFiles).
    ReplacingFile file(path);
    if (!file.open())
        return file.errorString();
    QIODevice &out = file.device();
    Transaction stamps(db);
    RegistrationSummary::printHeader(printer, settings);
    settings.putProfile({}, QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 1"));
    writeRegistrationRecord(out, header, {}, counts.changedFields);
    writeRegistrationRecord(out, RegistrationRecords::club(settings), {}, counts.changedFields);
    for (; !rows.eof(); rows.moveNext()) {
        const Swimmer swimmer = build(rows);
        for (const FixedRecord &record : swimmer.records)
            writeRegistrationRecord(out, record, swimmer.name, counts.changedFields);
        ++counts.written;
        if (const QString name = FixedText::nameProblem(swimmer.name, swimmer.nameParts,
                                                        QStringLiteral("the registration file holds"));
            !name.isEmpty())
            counts.unwritableNames << name;
        if (swimmer.status == u"D") {
            ++counts.deletedCount;
            continue;
        }
        RegistrationSummary::printSwimmer(printer, swimmer.status, swimmer.name, swimmer.id);
        if (swimmer.noBirthday)
            counts.withoutBirthday << swimmer.name;
        (swimmer.status == u"R" ? counts.renewCount : counts.newCount) += 1;
    }
    writeRegistrationRecord(out, RegistrationRecords::terminator(settings, counts), {}, counts.changedFields);
    QString failure;
    if (file.keep()) {
        reached(Step::FileWritten);
        PendingFiles::record(db, file.target(), file.temporaryName());
        stamps.commit();
        reached(Step::DatesStored);
        failure = PendingFiles::putInPlace(db, file.target());
    } else {
        failure = file.errorString();
    }
    RegistrationSummary::printTotals(printer, counts);
    return failure;
}
