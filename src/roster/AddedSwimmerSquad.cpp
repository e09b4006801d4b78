#include "roster/AddedSwimmerSquad.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

std::optional<AddedSwimmerSquad> AddedSwimmerSquad::find(Database &db)
{
    if (!db.hasTable(QStringLiteral("Squads")))
        return std::nullopt;
    // Squad 1 first, then the others in key order.
    const std::unique_ptr<Recordset> rows = db.openRecordset(
        QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey <> 1, SquadKey"), RecordsetType::Snapshot);
    if (rows->eof())
        return std::nullopt;
    return AddedSwimmerSquad{rows->value("SquadKey").toInt(), rows->value("SquadName").toString()};
}

QString AddedSwimmerSquad::noSquadText()
{
    return QStringLiteral("You must define at least one squad before adding swimmers") + u'\r' +
           QStringLiteral("Squads are added under Setup > Program parameters, on the tab \"Squad names\". "
                          "Nothing was imported.");
}
