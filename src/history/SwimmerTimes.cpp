#include "history/SwimmerTimes.h"

#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

QList<SwimmerTimes::Swimmer> SwimmerTimes::squadSwimmers(Database &db, qint32 squadKey, const QString &sex)
{
    auto rows = db.openRecordset(QStringLiteral("SELECT KidKey, Nickname, Lname FROM Kids "
                                                "WHERE Sex = ? AND SquadKey = ? AND Active <> 0 ORDER BY Lname"),
                                 RecordsetType::Snapshot, {sex, squadKey});
    QList<Swimmer> list;
    for (; !rows->eof(); rows->moveNext())
        list.append({rows->value(0).toInt(), rows->value(1).toString() + u' ' + rows->value(2).toString()});
    return list;
}

QList<SwimmerTimes::Best> SwimmerTimes::bestTimes(Database &db, qint32 kidKey, qint16 courseKey)
{
    // Only real times: a slot whose lowest stored time is no swim's time
    // (0, 75.50) or NT and up gives no row. The unary + keeps SQLite on the swimmer's index rather
    // than the course's, which matches a third of the table.
    auto rows = db.openRecordset(
        QStringLiteral("SELECT SwimEvents.Distance, Strokes.strokeName, Min(SwimEvents.swimtime) AS MinOfswimtime "
                       "FROM SwimEvents INNER JOIN Strokes ON SwimEvents.strokeKey = Strokes.strokeKey "
                       "WHERE SwimEvents.kidKey = ? AND +SwimEvents.courseKey = ? "
                       "GROUP BY Strokes.strokeKey, Strokes.strokeName, SwimEvents.Distance HAVING ") +
            times::packedTimeSql(QStringLiteral("Min(SwimEvents.swimtime)")) +
            QStringLiteral(" ORDER BY Strokes.strokeKey, SwimEvents.Distance"),
        RecordsetType::Snapshot, {kidKey, courseKey});
    QList<Best> list;
    for (; !rows->eof(); rows->moveNext())
        list.append({qint16(rows->value(0).toInt()), rows->value(1).toString(), rows->value(2).toFloat()});
    return list;
}
