/*
 * Builds one query for a swimmer's per-event bests in a course and turns its rows into Best
 * records. label formats one of them for a sheet column. The optional filters append SQL text, and
 * the date filter also appends a bound value, so placeholders and values stay in step.
 */
#include "history/BestTimeList.h"

#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

QList<BestTimeList::Best> BestTimeList::load(Database &db, qint32 kidKey, qint16 courseKey, const QDate &after,
                                             bool without25s)
{
    QString sql = QStringLiteral("SELECT SwimEvents.strokeKey, SwimEvents.Distance, Strokes.strokeName, "
                                 "Min(SwimEvents.swimtime) AS MinOfswimtime "
                                 "FROM (SwimEvents INNER JOIN Meets ON Meets.MeetKey = SwimEvents.meetKey) "
                                 "INNER JOIN Strokes ON SwimEvents.strokeKey = Strokes.strokeKey "
                                 "WHERE SwimEvents.kidKey = ? AND Meets.ResultCourse = ? "
                                 "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" ");
    // The values follow the placeholders in order: kid, course, then the date only when its clause
    // was appended.
    QVariantList values{QVariant(kidKey), QVariant(courseKey)};
    if (after.isValid()) {
        sql += QStringLiteral("AND date(Meets.MeetDate) > date(?) ");
        values.append(after);
    }
    if (without25s)
        sql += QStringLiteral("AND SwimEvents.Distance <> 25 ");
    sql += QStringLiteral("GROUP BY SwimEvents.strokeKey, SwimEvents.Distance, Strokes.strokeName "
                          "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance");
    auto rows = db.openRecordset(sql, RecordsetType::Snapshot, values);
    QList<Best> bests;
    // Rows arrive ordered by stroke key, then distance, and Min over the swim times gives each
    // pair's best.
    for (; !rows->eof(); rows->moveNext())
        bests.append({qint16(rows->value(0).toInt()), qint16(rows->value(1).toInt()), rows->value(2).toString(),
                      rows->value(3).toFloat()});
    return bests;
}

QString BestTimeList::label(const Best &best)
{
    return QStringLiteral(" %1 %2").arg(best.distance).arg(best.strokeName);
}
