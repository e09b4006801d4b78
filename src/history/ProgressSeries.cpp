#include "history/ProgressSeries.h"

#include "foundation/course.h"
#include "history/StoredDay.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// The lowest swim of each meet date: a 0 or a 75.50 stored that day is no
// swim and hides none.
strokeset ProgressSeries::load(Database &db, qint32 kidKey, qint16 strokeKey, qint16 distance, qint16 courseKey)
{
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Min(SwimEvents.swimtime) AS MinOfswimtime, Meets.MeetDate "
                       "FROM SwimEvents INNER JOIN Meets ON SwimEvents.meetKey = Meets.MeetKey "
                       "WHERE SwimEvents.kidKey = ? AND SwimEvents.strokeKey = ? AND SwimEvents.Distance = ? "
                       "AND +SwimEvents.courseKey = ? AND ") +
            times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) +
            QStringLiteral(" GROUP BY Meets.MeetDate ORDER BY Meets.MeetDate"),
        RecordsetType::Snapshot, {kidKey, strokeKey, distance, courseKey});
    strokeset series;
    for (; !rows->eof(); rows->moveNext())
        series.add(storedDay(rows->value(1)), rows->value(0).toFloat());
    return series;
}

QString ProgressSeries::eventText(qint16 distance, qint16 courseKey, const QString &strokeName)
{
    return QStringLiteral(" %1 %2 %3").arg(distance).arg(course().getCourseString(courseKey), strokeName);
}
