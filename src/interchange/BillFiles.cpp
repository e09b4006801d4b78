#include "interchange/BillFiles.h"

#include "interchange/FormerVersionDate.h"
#include "interchange/ImportTransaction.h"
#include "interchange/SequentialText.h"

#include "foundation/Meets.h"
#include "foundation/SizeLimitedFile.h"
#include "platform/Folders.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int BillDescriptionSize = 50;

} // namespace

QString BillFiles::fileName(qint16 number)
{
    return QStringLiteral("bills.%1").arg(int(number), 3, 10, QLatin1Char('0'));
}

bool BillFiles::addBill(qint16 number, qint32 kidKey, ImportReport &report)
{
    const QString path = Folders::findFile(m_folder, fileName(number));
    SizeLimitedFile file(path);
    if (path.isEmpty() || !file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw SequentialTextDamaged(file.errorString().toStdString());
    if (m_status)
        m_status(QFileInfo(path).absoluteFilePath());
    SequentialText text(file.readAll());
    Meets meets;
    meets.setDB(*m_db);
    const std::unique_ptr<Recordset> bills = m_db->openRecordset(QStringLiteral("Bills"), RecordsetType::Table);
    while (!text.atEnd()) {
        const QDate billDate = formerVersionDate(text.number());
        const QDate postDate = formerVersionDate(text.number());
        const qint16 type = text.shortNumber();
        const QString description = text.line().left(BillDescriptionSize);
        const int amountLine = text.lineNumber();
        bool rounded = false;
        const Currency amount = text.amount(&rounded);
        if (rounded)
            report.problems.append(QStringLiteral("%1, line %2: the amount was rounded to whole cents, %3.")
                                       .arg(QFileInfo(path).fileName())
                                       .arg(amountLine)
                                       .arg(amount.toString(2)));
        bool isNew = false;
        const qint32 meetKey = meets.findKey(description, billDate, QString(), QString(), isNew);
        bills->addNew();
        bills->setValue("KidKey", kidKey);
        bills->setValue("Postdate", postDate);
        bills->setValue("BillAmt", QVariant::fromValue(amount));
        bills->setValue("Desc", description);
        bills->setValue("BillType", type + 1);
        bills->setValue("PayType", 1);
        bills->setValue("MeetKey", meetKey);
        bills->update();
        ++report.bills;
    }
    return true;
}

ImportReport BillFiles::importFolder(Database &db, const QString &folder, const std::function<void(const QString &)> &status)
{
    ImportReport report;
    runImportTransaction(db, folder, report, [&] {
        BillFiles files;
        files.setDB(db);
        files.setPath(folder);
        files.setStatus(status);
        // A swimmer without a former number has no bill file.
        const std::unique_ptr<Recordset> swimmers = db.openRecordset(
            QStringLiteral("SELECT KidKey, Billnum FROM Kids WHERE Billnum > 0 ORDER BY KidKey"), RecordsetType::Snapshot);
        for (; !swimmers->eof(); swimmers->moveNext()) {
            const qint16 number = qint16(swimmers->value("Billnum").toInt());
            try {
                if (files.addBill(number, swimmers->value("KidKey").toInt(), report))
                    ++report.billFiles;
            } catch (const SequentialTextDamaged &damaged) {
                throw SequentialTextDamaged(
                    QStringLiteral("%1: %2").arg(fileName(number), QString::fromStdString(damaged.what())).toStdString());
            }
        }
        return true;
    });
    return report;
}
