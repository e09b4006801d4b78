#include "shell/SquadFeeRows.h"

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <utility>
#include <vector>

int SquadFeeRows::addMissing(Database &db)
{
    std::vector<std::pair<qint32, qint32>> missing;
    {
        const std::unique_ptr<Recordset> pairs = db.openRecordset(
            QStringLiteral("SELECT Squads.SquadKey, FeeType.feekey FROM Squads, FeeType "
                           "WHERE NOT EXISTS (SELECT 1 FROM SquadFees WHERE SquadFees.Squadkey = Squads.SquadKey) "
                           "ORDER BY Squads.SquadKey, FeeType.feekey"),
            RecordsetType::Snapshot);
        for (; !pairs->eof(); pairs->moveNext())
            missing.emplace_back(pairs->wholeValue(0), pairs->wholeValue(1));
    }
    if (missing.empty())
        return 0;
    Transaction unit(db);
    const std::unique_ptr<Recordset> squadFees = db.openRecordset(QStringLiteral("SquadFees"), RecordsetType::Table);
    for (const auto &[squad, fee] : missing) {
        squadFees->addNew();
        squadFees->setValue("FeeKey", fee);
        squadFees->setValue("Squadkey", squad);
        squadFees->setValue("SqFeeAmt", QVariant::fromValue(Currency::fromUnits(1)));
        squadFees->update();
    }
    unit.commit();
    return int(missing.size());
}
