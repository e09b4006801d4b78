/*
 * Reads the fee types and each squad's amount of a fee from tables FeeType and SquadFees, stores a
 * typed amount, and posts one charge per active swimmer of the chosen squads through Bills.
 * squadAmounts serves both the amounts grid and billSquads, which looks each chosen squad up in
 * that list instead of reading SquadFees again. setAmount and billSquads each put their writes
 * inside one Transaction that is committed last. alreadyPosted counts the swimmers who already
 * have a matching charge on a day, so the caller can ask before posting the fee twice.
 */
#include "billing/SquadFeeBilling.h"

#include "billing/Bills.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

QList<SquadFeeBilling::Fee> SquadFeeBilling::fees() const
{
    QList<Fee> result;
    const auto rows = m_db.openRecordset(QStringLiteral("SELECT feeKey, FeeName FROM FeeType ORDER BY feeKey"), RecordsetType::Snapshot);
    for (; !rows->eof(); rows->moveNext())
        result.append({rows->value(0).toInt(), rows->value(1).toString()});
    return result;
}

QList<SquadFeeBilling::SquadAmount> SquadFeeBilling::squadAmounts(qint32 feeKey) const
{
    // Every squad, those without an amount of the fee too (added before the
    // fee type, or kept without their rows), so that one can be typed.
    QList<SquadAmount> result;
    const auto rows = m_db.openRecordset(
        QStringLiteral("SELECT Squads.SquadKey, Squads.SquadName, SquadFees.SqFeeAmt, SquadFees.SqFeeKey FROM Squads "
                       "LEFT JOIN SquadFees ON Squads.SquadKey = SquadFees.Squadkey AND SquadFees.FeeKey = ? "
                       "ORDER BY Squads.SquadKey, SquadFees.SqFeeKey"),
        RecordsetType::Snapshot, {feeKey});
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 squad = rows->value(0).toInt();
        // The join can give a squad several SquadFees rows of the same fee. Rows are ordered by
        // SqFeeKey, so only the first is kept. For example, rows with keys 3 and 7 for squad 2
        // keep key 3's amount.
        if (!result.isEmpty() && result.last().squadKey == squad)
            continue;
        // No row of the fee, or a row without an amount: none is set.
        if (rows->value(2).isNull()) {
            result.append({squad, rows->value(1).toString(), Currency(), false});
            continue;
        }
        // An amount stored finer than a cent is billed and shown in cents.
        result.append({squad, rows->value(1).toString(), rows->currency(QStringLiteral("SqFeeAmt")).inCents(), true});
    }
    return result;
}

void SquadFeeBilling::setAmount(qint32 feeKey, qint32 squadKey, Currency amount)
{
    Transaction unit(m_db);
    // The amount is rounded to cents once, and that one value feeds both the update and the
    // insert.
    const QVariant cents = QVariant::fromValue(amount.inCents());
    // An update that touches no row means the squad has no row of this fee yet, so one is
    // inserted. A squad with several rows of the fee gets all of them set.
    if (m_db.execute(QStringLiteral("UPDATE SquadFees SET SqFeeAmt = ? WHERE FeeKey = ? AND Squadkey = ?"),
                     {cents, feeKey, squadKey}) == 0)
        m_db.execute(QStringLiteral("INSERT INTO SquadFees (FeeKey, Squadkey, SqFeeAmt) VALUES (?, ?, ?)"),
                     {feeKey, squadKey, cents});
    unit.commit();
}

SquadFeeBilling::Outcome SquadFeeBilling::billSquads(const Fee &fee, const QList<qint32> &squadKeys)
{
    Outcome outcome;
    // Amounts are read once, before the transaction. A chosen squad that is missing from the list,
    // or has no set amount, is reported by its name from Squads and skipped.
    const QList<SquadAmount> amounts = squadAmounts(fee.key);
    Bills ledger;
    ledger.setDB(m_db);
    Transaction unit(m_db);
    // openNewBills comes before any addNewBill, and closeBills comes after the last one, all
    // inside the transaction.
    ledger.openNewBills();
    for (const qint32 squad : squadKeys) {
        const auto found = std::find_if(amounts.begin(), amounts.end(), [squad](const SquadAmount &a) { return a.squadKey == squad; });
        if (found == amounts.end() || !found->set) {
            outcome.skipped.append(m_db.scalar(QStringLiteral("SELECT SquadName FROM Squads WHERE SquadKey = ?"), {squad}).toString());
            continue;
        }
        const auto swimmers = m_db.openRecordset(QStringLiteral("SELECT KidKey FROM Kids WHERE Active <> 0 AND SquadKey = ? ORDER BY KidKey"),
                                                 RecordsetType::Snapshot, {squad});
        // A squad with an amount but no active swimmer counts as billed. It is only noted in
        // withoutSwimmers, not in skipped.
        if (swimmers->eof())
            outcome.withoutSwimmers.append(found->squadName);
        for (; !swimmers->eof(); swimmers->moveNext()) {
            // The ledger gets the charge as a negative amount, while total sums the positive
            // amounts. For example, 3 swimmers at 25.00 give posted 3 and total 75.00.
            ledger.addNewBill(swimmers->value(0).toInt(), fee.key, fee.name, -found->amount);
            ++outcome.posted;
            outcome.total += found->amount;
        }
    }
    ledger.closeBills();
    unit.commit();
    return outcome;
}

int SquadFeeBilling::alreadyPosted(const Fee &fee, const QList<qint32> &squadKeys, const QDate &day) const
{
    if (squadKeys.isEmpty())
        return 0;
    // Parameters follow the order of the placeholders: fee key, fee name and day first, then one
    // per squad for the IN list. An empty list returns 0 early, since an empty IN () is not valid
    // SQL.
    QVariantList params{fee.key, fee.name, day};
    QStringList marks;
    for (const qint32 squad : squadKeys) {
        params.append(squad);
        marks.append(QStringLiteral("?"));
    }
    // DISTINCT counts a swimmer with two matching bills only once. Only swimmers who are active
    // now and are in the squads now are counted.
    return m_db
        .scalar(QStringLiteral("SELECT count(DISTINCT Kids.KidKey) FROM Kids INNER JOIN Bills ON Bills.KidKey = Kids.KidKey "
                               "WHERE Bills.BillType = ? AND Bills.Desc = ? AND Bills.Postdate = ? AND Kids.Active <> 0 "
                               "AND Kids.SquadKey IN (") +
                    marks.join(u',') + u')',
                params)
        .toInt();
}
