#include "relays/RelayTimes.h"

#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// A best is the lowest of the swims a relay can have had: a stored value that
// is no swim time (75.50, NT) is neither listed nor hides the real one.
const QString RelayBestsSql = QStringLiteral(
    "SELECT Relays.distance, Strokes.strokeName, Min(Relays.SwimTime) AS MinOfSwimTime "
    "FROM Relays INNER JOIN Strokes ON Relays.strokeKey = Strokes.strokeKey "
    "WHERE Relays.minage = ? AND Relays.maxage = ? AND Relays.Sex = ? AND Relays.courseKey = ? AND %1 "
    "GROUP BY Relays.strokeKey, Relays.distance, Strokes.strokeName "
    "ORDER BY Relays.strokeKey, Relays.distance, Min(Relays.SwimTime)").arg(times::packedTimeSql(QStringLiteral("Relays.SwimTime")));

const QString RelaySwimsSql = QStringLiteral(
    "SELECT Relays.relayKey, Relays.distance, Strokes.strokeName, Relays.SwimTime, Relays.courseKey, "
    "Meets.MeetName, Meets.MeetDate, Relays.Meetkey "
    "FROM (Relays INNER JOIN Meets ON Relays.Meetkey = Meets.Meetkey) "
    "INNER JOIN Strokes ON Relays.strokeKey = Strokes.strokeKey "
    "WHERE Relays.courseKey = ? AND Relays.Sex = ? AND Relays.minage = ? AND Relays.maxage = ? "
    "ORDER BY Relays.distance, Relays.strokeKey, Relays.SwimTime, Relays.relayKey");

QString relayText(const Recordset &rows, int column)
{
    const QVariant value = rows.value(column);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

std::vector<RelayTimes::Best> RelayTimes::bests(Database &db, qint16 minage, qint16 maxage, const QString &sex,
                                                qint16 courseKey)
{
    const auto rows = db.openRecordset(RelayBestsSql, RecordsetType::Snapshot, {minage, maxage, sex, courseKey});
    std::vector<Best> result;
    for (; !rows->eof(); rows->moveNext())
        result.push_back({qint16(rows->value(0).toInt()), relayText(*rows, 1), rows->value(2).toFloat()});
    return result;
}

std::vector<RelayTimes::Swim> RelayTimes::swims(Database &db, qint16 minage, qint16 maxage, const QString &sex,
                                                qint16 courseKey)
{
    const auto rows = db.openRecordset(RelaySwimsSql, RecordsetType::Snapshot, {courseKey, sex, minage, maxage});
    std::vector<Swim> result;
    for (; !rows->eof(); rows->moveNext())
        result.push_back({rows->value(0).toInt(), qint16(rows->value(1).toInt()), relayText(*rows, 2),
                          rows->value(3).toFloat(), qint16(rows->value(4).toInt()), relayText(*rows, 5),
                          rows->value(6).toDate(), rows->value(7).toInt()});
    return result;
}

void RelayTimes::setTime(Database &db, qint32 relayKey, float time)
{
    db.execute(QStringLiteral("UPDATE Relays SET SwimTime = ? WHERE relayKey = ?"), {time, relayKey});
}

bool RelayTimes::setCourse(Database &db, qint32 relayKey, qint16 courseKey)
{
    if (courseKey < 1 || courseKey > 3)
        return false;
    db.execute(QStringLiteral("UPDATE Relays SET courseKey = ? WHERE relayKey = ?"), {courseKey, relayKey});
    return true;
}

void RelayTimes::setMeet(Database &db, qint32 relayKey, qint32 meetKey)
{
    db.execute(QStringLiteral("UPDATE Relays SET Meetkey = ? WHERE relayKey = ?"), {meetKey, relayKey});
}
