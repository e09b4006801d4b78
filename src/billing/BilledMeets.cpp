/*
 * Keeps a per-meet count of posted meet-entry charges in a table created on the first add, and
 * reports the larger of that count and the ledger's own count of the meet's account rows.
 */
#include "billing/BilledMeets.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace {

// The layer keeps tables whose names begin "corvalin_" out of every list.
const QString BilledMeetsTable = QStringLiteral("corvalin_billed_meets");
// Meet-entry charges go to the family account.
constexpr int BilledMeetsAccount = 1;

bool hasBilledMeetsTable(Database &db)
{
    // Looked up in sqlite_schema, so reads before any add find no table and give 0 instead of
    // querying a missing table.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ?"),
                     {BilledMeetsTable})
               .toInt()
           > 0;
}

} // namespace

int BilledMeets::kept(Database &db, qint32 meetKey)
{
    if (!hasBilledMeetsTable(db))
        return 0;
    return db.scalar(QStringLiteral("SELECT Charges FROM %1 WHERE MeetKey = ?").arg(BilledMeetsTable), {meetKey}).toInt();
}

int BilledMeets::inLedger(Database &db, qint32 meetKey)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Bills WHERE MeetKey = ? AND BillType = ?"),
                     {meetKey, BilledMeetsAccount})
        .toInt();
}

int BilledMeets::posted(Database &db, qint32 meetKey) { return std::max(kept(db, meetKey), inLedger(db, meetKey)); }

// The upsert keeps the count at least the ledger's: a new meet with 3 charges and 5 ledger rows
// stores max(3, 5) = 5, and a later add of 2 stores max(5 + 2, ledger rows); 0 or fewer charges
// change nothing.
void BilledMeets::add(Database &db, qint32 meetKey, int charges)
{
    if (charges <= 0)
        return;
    if (!hasBilledMeetsTable(db))
        db.execute(QStringLiteral("CREATE TABLE %1 (MeetKey INTEGER PRIMARY KEY CHECK (MeetKey > 0), "
                                  "Charges INTEGER NOT NULL CHECK (typeof(Charges) = 'integer' AND Charges > 0))")
                       .arg(BilledMeetsTable));
    // The ledger may hold more: rows an earlier version posted, never counted.
    db.execute(QStringLiteral("INSERT INTO %1 (MeetKey, Charges) VALUES (?1, max(?2, ?3)) "
                              "ON CONFLICT (MeetKey) DO UPDATE SET Charges = max(Charges + ?2, ?3)")
                   .arg(BilledMeetsTable),
               {meetKey, charges, inLedger(db, meetKey)});
}
