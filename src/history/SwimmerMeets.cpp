/*
 * Reads one swimmer's meet-by-meet history from the database and turns stored values into text for
 * the screens. meetList finds meets through a subquery on SwimEvents and labels each one with
 * entryText. swims returns the rows at one meet, filtered by times::belowCodesSql. splitCount and
 * deleteSwim serve the removal of a swim, and deleteSwim hands that work to SwimRemoval. Every
 * function is static and they share no state.
 */
#include "history/SwimmerMeets.h"

#include "foundation/SwimRemoval.h"
#include "foundation/times.h"
#include "history/StoredDay.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

QString SwimmerMeets::entryText(const QString &name, const QDate &date)
{
    // The name is trimmed and lower-cased, so " Spring Open " becomes "spring open"; a tab and the
    // zero-padded month, day and year follow.
    return name.trimmed().toLower() + u'\t' + date.toString(QStringLiteral("MM-dd-yyyy"));
}

QList<SwimmerMeets::MeetEntry> SwimmerMeets::meetList(Database &db, qint32 kidKey)
{
    // MeetKey DESC orders two meets on the same date the same way every time.
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Meets.MeetKey, Meets.MeetName, Meets.MeetDate FROM Meets "
                       "WHERE Meets.MeetKey IN (SELECT SwimEvents.meetKey FROM SwimEvents WHERE SwimEvents.kidKey = ?) "
                       "ORDER BY Meets.MeetDate DESC, Meets.MeetKey DESC"),
        RecordsetType::Snapshot, {kidKey});
    QList<MeetEntry> list;
    for (; !rows->eof(); rows->moveNext())
        list.append({entryText(rows->value(1).toString(), storedDay(rows->value(2))), rows->value(0).toInt()});
    return list;
}

QList<SwimmerMeets::Swim> SwimmerMeets::swims(Database &db, qint32 kidKey, qint32 meetKey)
{
    // The values are bound in placeholder order, meetKey before kidKey, to match "meetKey = ? AND
    // kidKey = ?".
    auto rows = db.openRecordset(
        QStringLiteral("SELECT eventKey, Distance, strokeKey, swimtime, SplitEventKey FROM SwimEvents "
                       "WHERE ") + times::belowCodesSql(QStringLiteral("swimtime")) + QStringLiteral(" AND meetKey = ? AND kidKey = ? "
                       "ORDER BY strokeKey, Distance, eventKey"),
        RecordsetType::Snapshot, {meetKey, kidKey});
    QList<Swim> list;
    for (; !rows->eof(); rows->moveNext())
        list.append({rows->value(0).toInt(), qint16(rows->value(1).toInt()), qint16(rows->value(2).toInt()),
                     rows->value(3).toFloat(), rows->value(4).toInt() != 0});
    return list;
}

QString SwimmerMeets::strokeText(qint16 strokeKey)
{
    static const char *const names[] = {"Free", "Back", "Breast", "Fly", "IM"};
    // Keys outside 1 to 5 fall back to the number, so 7 gives "7".
    if (strokeKey >= 1 && strokeKey <= 5)
        return QString::fromLatin1(names[strokeKey - 1]);
    return QString::number(strokeKey);
}

QString SwimmerMeets::storedTime(float time)
{
    // Always two decimals: 60 becomes "60.00".
    return QString::number(double(time), 'f', 2);
}

QString SwimmerMeets::readTime(float time)
{
    times read;
    read.setSingle(time);
    return read.getFormatted();
}

int SwimmerMeets::splitCount(Database &db, qint32 eventKey)
{
    // The row whose own eventKey equals the key is left out, so a swim pointing at itself is not
    // counted as its own split.
    return db.scalar(QStringLiteral("SELECT count(*) FROM SwimEvents WHERE SplitEventKey = ? AND eventKey <> ?"),
                     {eventKey, eventKey})
        .toInt();
}

void SwimmerMeets::deleteSwim(Database &db, qint32 eventKey)
{
    SwimRemoval(db).removeSwim(eventKey);
}
