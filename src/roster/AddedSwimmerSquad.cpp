#include "roster/AddedSwimmerSquad.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

std::optional<AddedSwimmerSquad> AddedSwimmerSquad::find(Database &db)
{
    if (!db.hasTable(QStringLiteral("Squads")))
        return std::nullopt;
    // Squad 1 first, then the others in key order. Read once an import, as
    // a plain query: a recordset would learn every column's table first.
    std::optional<AddedSwimmerSquad> squad;
    db.readRows(QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey <> 1, SquadKey LIMIT 1"), {},
                [&squad](const Statement &row) {
                    squad = AddedSwimmerSquad{qint32(row.columnInt64(0)), row.column(1).toString()};
                });
    return squad;
}

QString AddedSwimmerSquad::noSquadText()
{
    return QStringLiteral("You must define at least one squad before adding swimmers") + u'\r' +
           QStringLiteral("Squads are added under Setup > Program parameters, on the tab \"Squad names\". "
                          "Nothing was imported.");
}
