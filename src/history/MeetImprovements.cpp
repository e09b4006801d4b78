#include "history/MeetImprovements.h"

#include "foundation/Meets.h"
#include "foundation/times.h"
#include "history/StoredDay.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QList<MeetImprovements::Improved> MeetImprovements::forSwimmer(Database &db, qint32 kidKey, qint32 meetKey)
{
    Meets meets;
    meets.setDB(db);
    const QDate meetDate = meets.getDate(meetKey);
    meets.openTable();
    const qint32 courseKey = meets.getCourse(meetKey);
    // Fastest first within an event; swims of the chosen meet before others
    // of the same time, so a tie is no improvement over itself.
    auto rows = db.openRecordset(
        QStringLiteral("SELECT SwimEvents.meetKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime, "
                       "SwimEvents.Place, SwimEvents.Points, Meets.MeetName, Meets.MeetDate "
                       "FROM SwimEvents INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
                       "WHERE SwimEvents.kidKey = ? AND +SwimEvents.courseKey = ? AND date(Meets.MeetDate) <= date(?) "
                       "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
                       "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime, "
                       "SwimEvents.meetKey <> ?"),
        RecordsetType::Snapshot, {kidKey, courseKey, meetDate, meetKey});
    QList<Improved> list;
    times seconds(4000);
    int eventStroke = -1, eventDistance = -1;
    bool open = false; // the current event's fastest swim is at the meet
    for (; !rows->eof(); rows->moveNext()) {
        const int strokeKey = rows->value(1).toInt();
        const int distance = rows->value(2).toInt();
        const bool atMeet = rows->value(0).toInt() == meetKey;
        const float time = rows->value(3).toFloat();
        if (strokeKey != eventStroke || distance != eventDistance) {
            eventStroke = strokeKey;
            eventDistance = distance;
            open = atMeet;
            if (open)
                list.append({qint16(strokeKey), qint16(distance), time, qint16(rows->value(4).toInt()),
                             rows->value(5).toFloat(), std::nullopt});
            continue;
        }
        if (!open || atMeet)
            continue;
        const float now = seconds.getSeconds(list.last().time);
        const float before = seconds.getSeconds(time);
        list.last().previous = PreviousBest{time, rows->value(6).toString(), storedDay(rows->value(7)),
                                            (before - now) / before};
        open = false;
    }
    return list;
}
