/*
 * Reads the fee keys once, then, for every family in last-name order, replaces each fee type's
 * rows with one brought-forward row. All of this runs inside one transaction, committed only after
 * the last family.
 */
#include "billing/BillCompression.h"

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

void BillCompression::compress(Database &db, const std::function<void(const QString &)> &progress)
{
    Bills ledger;
    ledger.setDB(db);
    // Every fee type, those added in the settings included.
    QList<qint32> feeTypes;
    const auto fees = db.openRecordset(QStringLiteral("SELECT feeKey FROM FeeType ORDER BY feeKey"), RecordsetType::Snapshot);
    for (; !fees->eof(); fees->moveNext())
        feeTypes.append(fees->value(0).toInt());
    const auto families = db.openRecordset(
        QStringLiteral("SELECT ParentKey, Frname1, Frname2, Lname1 FROM Parents ORDER BY Lname1, ParentKey"), RecordsetType::Snapshot);
    Transaction unit(db);
    for (; !families->eof(); families->moveNext()) {
        const qint32 family = families->value(0).toInt();
        if (progress)
            progress(families->value(1).toString() + u' ' + families->value(2).toString() + u' ' + families->value(3).toString());
        for (const qint32 feeType : feeTypes) {
            // getTotals leaves the family's rows of this fee type open, so the deleteBills that
            // follows removes exactly the rows just summed.
            const Currency sum = ledger.getTotals(family, qint16(feeType));
            const qint32 firstKid = ledger.getFirstkidkey();
            ledger.deleteBills();
            ledger.closeBills();
            ledger.openNewBills();
            // addNewBill posts nothing when firstKid is 0, so a fee type without rows gains no
            // zero row.
            ledger.addNewBill(firstKid, feeType, QStringLiteral("Brought fwd"), sum);
            ledger.closeBills();
        }
    }
    unit.commit();
}
