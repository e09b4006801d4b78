#include "shell/Dupes.h"

#include "foundation/SwimRemoval.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QDate>

#include <stdexcept>


namespace {

// One swimmer's swims, splits left out, at meets that still exist, in the
// order the comparison walks them. The swim key last keeps the order the
// same run by run.
const char *const SwimmerSwims =
    "SELECT SwimEvents.eventKey, SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.swimtime, Meets.MeetDate, "
    "(SELECT count(*) FROM SwimEvents s WHERE s.SplitEventKey = SwimEvents.eventKey) AS splits "
    "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
    "INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? AND coalesce(SwimEvents.SplitEventKey, 0) = 0 "
    "ORDER BY SwimEvents.strokeKey DESC, SwimEvents.Distance DESC, SwimEvents.swimtime, SwimEvents.eventKey";

// Relay results that repeat an earlier one (a lower key) of the same meet,
// event, team and time: a meet imported twice stores each relay twice.
const char *const RepeatedRelays =
    "SELECT r.relayKey, r.relayName, r.distance, r.strokeKey, r.SwimTime, m.MeetDate FROM Relays r "
    "LEFT JOIN Meets m ON m.Meetkey = r.Meetkey WHERE r.Meetkey IS NOT NULL AND EXISTS (SELECT 1 FROM Relays o "
    "WHERE o.relayKey < r.relayKey AND o.Meetkey = r.Meetkey AND o.relayName IS r.relayName "
    "AND o.minage IS r.minage AND o.maxage IS r.maxage AND o.Sex IS r.Sex "
    "AND (coalesce(o.Senior, 0) <> 0) = (coalesce(r.Senior, 0) <> 0) "
    "AND o.courseKey IS r.courseKey AND o.strokeKey IS r.strokeKey AND o.distance IS r.distance "
    "AND o.SwimTime IS r.SwimTime) ORDER BY r.relayKey";

// "100 Free 1:05.32 on 04-09-2005", as the question lists a swim or relay.
QString duplicateEvent(const Recordset &row, const char *timeField)
{
    float time = row.singleValue(timeField);
    times formatted(4000);
    formatted.setSingle(time);
    return row.value("Distance").toString() + u' ' + stroke().getStrokeName(qint16(row.wholeValue("strokeKey"))) +
           u' ' + formatted.getFormatted() + QStringLiteral(" on ") +
           row.dateValue("MeetDate").toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace

void Dupes::setDB(Database &db)
{
    m_db = &db;
    m_swimmers.setDB(db);
    m_swimmers.openTable();
}

QList<Dupes::Duplicate> Dupes::find(const Status &status)
{
    if (!m_db)
        throw std::logic_error("Dupes::find without a database");
    QList<Duplicate> found;
    for (m_swimmers.MoveFirst(); !m_swimmers.eof(); m_swimmers.moveNext()) {
        const QString name = m_swimmers.Nickname() + u' ' + m_swimmers.LastName();
        if (status)
            status(name);
        findSwimmer(m_swimmers.kidkey(), name, found);
    }
    findRepeatedRelays(found);
    m_swimmers.closeTable();
    return found;
}

void Dupes::findSwimmer(qint32 kidKey, const QString &name, QList<Duplicate> &found)
{
    const std::unique_ptr<Recordset> swims =
        m_db->openRecordset(QString::fromLatin1(SwimmerSwims), RecordsetType::Snapshot, {kidKey});
    if (swims->eof())
        return;
    // The reference row changes only when the time changes.
    float time = swims->singleValue("swimtime");
    QVariant date = swims->value("MeetDate");
    QVariant strokeKey = swims->value("strokeKey");
    QVariant distance = swims->value("Distance");
    for (swims->moveNext(); !swims->eof(); swims->moveNext()) {
        const float rowTime = swims->singleValue("swimtime");
        if (rowTime == time) {
            if (swims->value("MeetDate") == date && swims->value("strokeKey") == strokeKey &&
                swims->value("Distance") == distance) {
                const int splits = swims->wholeValue("splits");
                found.append({Duplicate::Kind::Swim, swims->wholeValue("eventKey"),
                              name + QStringLiteral(": ") + duplicateEvent(*swims, "swimtime") +
                                  (splits == 1   ? QStringLiteral(" with its split")
                                   : splits > 1 ? QStringLiteral(" with its %1 splits").arg(splits)
                                                : QString())});
            }
            continue;
        }
        time = rowTime;
        date = swims->value("MeetDate");
        strokeKey = swims->value("strokeKey");
        distance = swims->value("Distance");
    }
}

void Dupes::findRepeatedRelays(QList<Duplicate> &found)
{
    const std::unique_ptr<Recordset> relays =
        m_db->openRecordset(QString::fromLatin1(RepeatedRelays), RecordsetType::Snapshot);
    for (; !relays->eof(); relays->moveNext())
        found.append({Duplicate::Kind::Relay, relays->wholeValue("relayKey"),
                      QStringLiteral("Relay ") + relays->value("relayName").toString().trimmed() + QStringLiteral(": ") +
                          duplicateEvent(*relays, "SwimTime")});
}

int Dupes::remove(const QList<Duplicate> &found)
{
    if (!m_db)
        throw std::logic_error("Dupes::remove without a database");
    Transaction unit(*m_db);
    SwimRemoval removal(*m_db);
    for (const Duplicate &duplicate : found) {
        if (duplicate.kind == Duplicate::Kind::Swim)
            removal.removeSwim(duplicate.key);
        else
            removal.removeRelay(duplicate.key);
    }
    unit.commit();
    return int(found.size());
}
