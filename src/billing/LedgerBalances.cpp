/*
 * Family balances from the Bills ledger: allBalances sums each family's account bills (type 1) in
 * one grouped query over Kids, and balance asks Bills::accountBalance for one family, both through
 * the database given at construction.
 */
#include "billing/LedgerBalances.h"

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// Amounts are whole ten-thousandths, so the sums are exact.
const QString EveryFamilyBalance = QStringLiteral(
    "SELECT Kids.ParentKey, SUM(Bills.BillAmt) AS Total FROM Bills INNER JOIN Kids ON Kids.KidKey = Bills.KidKey "
    "WHERE Bills.BillType = 1 GROUP BY Kids.ParentKey");

} // namespace

QHash<qint32, Currency> LedgerBalances::allBalances()
{
    QHash<qint32, Currency> balances;
    const std::unique_ptr<Recordset> rows = m_db.openRecordset(EveryFamilyBalance, RecordsetType::Snapshot);
    const int total = rows->fieldIndex("Total");
    for (; !rows->eof(); rows->moveNext()) {
        const QVariant family = rows->value(0);
        // Bills of swimmers with no family group under a null key and are left out; a family with
        // no account bill gets no entry.
        if (!family.isNull())
            balances.insert(family.toInt(), rows->currency(total));
    }
    return balances;
}

Currency LedgerBalances::balance(qint32 familyKey)
{
    return Bills::accountBalance(m_db, familyKey);
}
