#include "registration/RegistrationExport.h"

#include "foundation/Setupdata.h"
#include "platform/Ui.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "registration/RegistrationSummary.h"

#include <QSaveFile>

QString RegistrationExport::write(Database &db, Setupdata &settings, clsPrinters &printer, const QString &path,
                                  const FixedRecord &header, Recordset &rows, const Builder &build,
                                  RegistrationRecords::Counts &counts)
{
    WaitCursor wait;
    counts = {};
    // Replaced only when the whole file is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The swimmers are stamped registered only when their file exists.
    Transaction stamps(db);
    RegistrationSummary::printHeader(printer, settings);
    settings.putProfile(QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 1"));
    file.write(header.bytes());
    file.write(RegistrationRecords::club(settings).bytes());
    for (; !rows.eof(); rows.moveNext()) {
        const Swimmer swimmer = build(rows);
        file.write(swimmer.records);
        ++counts.written;
        if (swimmer.status == u"D") {
            ++counts.deletedCount;
            continue;
        }
        RegistrationSummary::printSwimmer(printer, swimmer.status, swimmer.name, swimmer.id);
        (swimmer.status == u"R" ? counts.renewCount : counts.newCount) += 1;
    }
    file.write(RegistrationRecords::terminator(settings, counts).bytes());
    const bool written = file.commit();
    if (written)
        stamps.commit();
    RegistrationSummary::printTotals(printer, counts);
    return written ? QString() : file.errorString();
}
