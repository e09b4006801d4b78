#include "interchange/BillFiles.h"

#include "interchange/FormerVersionDate.h"
#include "interchange/HeldName.h"
#include "interchange/ImportTransaction.h"
#include "interchange/RecordFileEnd.h"
#include "interchange/SequentialText.h"

#include "foundation/Meets.h"
#include "foundation/SizeLimitedFile.h"
#include "platform/Folders.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/ErrorResult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// The bill types of the ledger: the keys of the club's fee types.
QSet<qint32> feeTypeKeys(Database &db)
{
    QSet<qint32> keys;
    const std::unique_ptr<Recordset> fees =
        db.openRecordset(QStringLiteral("SELECT feeKey FROM FeeType"), RecordsetType::Snapshot);
    for (; !fees->eof(); fees->moveNext())
        keys.insert(fees->value("feeKey").toInt());
    return keys;
}

} // namespace

// One record of a bill file: read whole, then stored or skipped with every
// value that could not be read named.
struct BillFiles::Record
{
    QDate billDate;
    QDate postDate;
    qint32 billType = 0;
    QString description;
    Currency amount;
    // Why it is skipped, each value named with its line.
    QStringList refused;
    // What was changed in storing it (a description cut, an amount rounded).
    QStringList notes;
};

BillFiles::Record BillFiles::readRecord(SequentialText &text, const QSet<qint32> &billTypes, const QString &file) const
{
    text.beginRecord();
    Record record;
    const auto refuse = [&](int line, const QString &why) {
        record.refused << QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(why);
    };
    const auto note = [&](int line, const QString &what) {
        record.notes << QStringLiteral("%1, line %2: %3.").arg(file).arg(line).arg(what);
    };
    const auto date = [&](QDate &into) {
        const int line = text.lineNumber();
        const QString value = text.value();
        // 0 or nothing is 1 January 1980 as the former version wrote it.
        if (const std::optional<QDate> read = FormerVersionDate::read(value))
            into = *read;
        else
            record.refused << FormerVersionDate::noDateText(QStringLiteral("%1, line %2").arg(file).arg(line), {}, value);
    };
    date(record.billDate);
    date(record.postDate);
    const int typeLine = text.lineNumber();
    const QString type = text.value();
    bool isNumber = false;
    record.billType = type.toInt(&isNumber) + 1;
    if (!isNumber || !billTypes.contains(record.billType))
        refuse(typeLine, QStringLiteral("the bill type \"%1\" is none of the club's fee types").arg(type));
    const int descriptionLine = text.lineNumber();
    // The description names the meet billed: held as a meet's name.
    record.description = HeldName::held(text.line(), QStringLiteral("%1, line %2").arg(file).arg(descriptionLine),
                                        QStringLiteral("the description"), record.notes);
    if (m_descriptionSize > 0 && record.description.size() > m_descriptionSize) {
        // A cut that ends at a blank leaves no blank at the name's end.
        record.description = record.description.left(m_descriptionSize).trimmed();
        note(descriptionLine, QStringLiteral("the description was cut to its first %1 characters, \"%2\"")
                                  .arg(m_descriptionSize)
                                  .arg(record.description));
    }
    const int amountLine = text.lineNumber();
    QString refusal;
    bool rounded = false;
    const std::optional<Currency> amount = text.amount(refusal, &rounded);
    if (!amount)
        refuse(amountLine, refusal);
    else
        record.amount = *amount;
    if (rounded)
        note(amountLine, QStringLiteral("the amount was rounded to whole cents, %1").arg(record.amount.toString(2)));
    return record;
}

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
    if (!file.open())
        throw SequentialTextDamaged(file.errorString().toStdString());
    if (m_status)
        m_status(QFileInfo(path).absoluteFilePath());
    SequentialText text(file.readAll());
    Meets meets;
    meets.setDB(*m_db);
    const QSet<qint32> billTypes = feeTypeKeys(*m_db);
    const TableDef ledger = m_db->tableDef(QStringLiteral("Bills"));
    m_descriptionSize = ledger.fields.value(ledger.fieldIndex(QStringLiteral("Desc"))).size;
    const QString name = QFileInfo(path).fileName();
    const std::unique_ptr<Recordset> bills = m_db->openRecordset(QStringLiteral("Bills"), RecordsetType::Table);
    if (text.isNoText())
        throw SequentialTextDamaged(QStringLiteral("it is no bill file: it holds bytes no text file holds").toStdString());
    // A swimmer's empty file is named; the other swimmers' bills are read.
    if (text.isEmpty())
        report.problems << QStringLiteral("%1: %2: no bills were read from it.").arg(name, RecordFileEnd::emptyText());
    while (!text.atEnd()) {
        const Record record = readRecord(text, billTypes, name);
        if (!record.refused.isEmpty()) {
            for (const QString &why : record.refused)
                report.problems.append(why + QStringLiteral(": the record was skipped."));
            continue;
        }
        report.problems += record.notes;
        bool isNew = false;
        // A bill without a description is of no meet: no meet has an empty name.
        const qint32 meetKey = record.description.isEmpty()
                                   ? 0
                                   : meets.findKey(record.description, record.billDate, QString(), QString(), isNew);
        bills->addNew();
        bills->setValue("KidKey", kidKey);
        bills->setValue("Postdate", record.postDate);
        bills->setValue("BillAmt", QVariant::fromValue(record.amount));
        // No description is none: the ledger takes no empty text.
        bills->setValue("Desc", record.description.isEmpty() ? QVariant() : QVariant(record.description));
        bills->setValue("BillType", record.billType);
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
            const bool added = ErrorResult::orElse<SequentialTextDamaged>(
                [&] { return files.addBill(number, swimmers->value("KidKey").toInt(), report); },
                [&](const SequentialTextDamaged &damaged) -> bool {
                    // Named by its full path: the folder's name alone says
                    // neither where it is nor which file.
                    const QString path = Folders::findFile(folder, fileName(number));
                    throw ImportRefused{QStringLiteral("Could not import %1: %2")
                                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(damaged.what()))};
                });
            if (added)
                ++report.billFiles;
        }
        return true;
    });
    return report;
}
