/*
 * Reads every timed swim of the current swimmer, with its meet's date, in one query keyed by
 * kidkey().
 */
#include "roster/kids.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

std::unique_ptr<Recordset> kids::getAllTimes()
{
    // Only times above 0 and below 10000 are kept. Rows come grouped by stroke, then by course, so
    // a caller can walk each stroke and course in turn.
    return database().openRecordset(
        QStringLiteral("SELECT Kids.KidKey, Meets.MeetDate, SwimEvents.strokeKey, SwimEvents.Distance, "
                       "SwimEvents.swimtime, SwimEvents.courseKey, SwimEvents.SplitEventKey "
                       "FROM Kids INNER JOIN (Meets INNER JOIN SwimEvents ON Meets.Meetkey = SwimEvents.meetKey) "
                       "ON Kids.KidKey = SwimEvents.kidKey "
                       "WHERE Kids.KidKey = ? AND SwimEvents.swimtime < 10000 AND SwimEvents.swimtime > 0 "
                       "ORDER BY SwimEvents.strokeKey, SwimEvents.courseKey"),
        RecordsetType::Dynaset, {kidkey()});
}
