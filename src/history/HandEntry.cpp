/*
 * Backs hand entry of a swimmer's times. It lists meets for a chooser, shows a swimmer's swims at
 * a meet, checks typed times and distances, and stores a swim or a new meet. Reads go straight to
 * the database as queries, while writes and course lookups go through the Meets and SwimEvents
 * table objects the constructor opens. The db reference is kept, so the database must outlive the
 * object.
 */
#include "history/HandEntry.h"

#include "history/StoredDay.h"

#include "foundation/Meets.h"
#include "foundation/SwimEvents.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "foundation/TypedTime.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

#include <algorithm>

HandEntry::HandEntry(Database &db) : m_db(db), m_meets(std::make_unique<Meets>()), m_swims(std::make_unique<SwimEvents>())
{
    m_meets->setDB(db);
    m_meets->openTable();
    m_swims->setDB(db);
    m_swims->openTable();
}

HandEntry::~HandEntry() = default;

QString HandEntry::entryText(const QString &name, const QDate &date, qint16 courseKey)
{
    // The name is cut to 9 characters, then a tab, the date as MM-dd-yy, a tab and the course
    // string's first letter.
    return name.left(9) + u'\t' + date.toString(QStringLiteral("MM-dd-yy")) + u'\t'
           + course().getCourseString(courseKey).left(1);
}

QList<HandEntry::MeetEntry> HandEntry::meetList(const QList<qint32> &added)
{
    // The inner join lists only meets with at least one swim, newest first.
    auto rows = m_db.openRecordset(
        QStringLiteral("SELECT Meets.MeetName, Meets.MeetDate, Meets.ResultCourse, SwimEvents.meetKey "
                       "FROM Meets INNER JOIN SwimEvents ON Meets.MeetKey = SwimEvents.meetKey "
                       "GROUP BY Meets.MeetName, Meets.MeetDate, Meets.ResultCourse, SwimEvents.meetKey "
                       "ORDER BY Meets.MeetDate DESC"),
        RecordsetType::Snapshot);
    QList<MeetEntry> list;
    for (; !rows->eof(); rows->moveNext())
        list.append({entryText(rows->value("MeetName").toString(), storedDay(rows->value("MeetDate")),
                               qint16(rows->value("ResultCourse").toInt())),
                     rows->value("meetKey").toInt()});
    // Keys from added that are not yet listed are appended in their order, so a meet without swims
    // still shows. A key already listed, or repeated, is skipped, and a key no meet has is
    // dropped.
    for (const qint32 key : added) {
        if (std::any_of(list.cbegin(), list.cend(), [key](const MeetEntry &entry) { return entry.meetKey == key; }))
            continue;
        auto meet = m_db.openRecordset(QStringLiteral("SELECT MeetName, MeetDate, ResultCourse FROM Meets WHERE MeetKey = ?"),
                                       RecordsetType::Snapshot, {key});
        if (!meet->eof())
            list.append({entryText(meet->value("MeetName").toString(), storedDay(meet->value("MeetDate")),
                                   qint16(meet->value("ResultCourse").toInt())),
                         key});
    }
    return list;
}

QList<HandEntry::SwimRow> HandEntry::meetTimes(qint32 kidKey, qint32 meetKey)
{
    // A swim or its DQ, by the one rule for a stored time: a 99.8 is no swim.
    auto rows = m_db.openRecordset(
        QStringLiteral("SELECT SwimEvents.Distance, Strokes.strokeName, SwimEvents.swimtime "
                       "FROM SwimEvents INNER JOIN Strokes ON SwimEvents.strokeKey = Strokes.strokeKey "
                       "WHERE (%1 OR SwimEvents.swimtime = %2) "
                       "AND SwimEvents.meetKey = ? AND SwimEvents.kidKey = ? "
                       "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance")
            .arg(times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")), QString::number(times().DQ())),
        RecordsetType::Snapshot, {meetKey, kidKey});
    QList<SwimRow> list;
    for (; !rows->eof(); rows->moveNext()) {
        const float time = rows->value("swimtime").toFloat();
        // A time equal to the DQ value reads "DQ"; others show two decimals, so 25.5 gives
        // "25.50".
        list.append({qint16(rows->value("Distance").toInt()), rows->value("strokeName").toString(),
                     time == times().DQ() ? QStringLiteral("DQ") : QString::number(time, 'f', 2)});
    }
    return list;
}

qint16 HandEntry::meetCourse(qint32 meetKey)
{
    m_meets->openTable();
    return qint16(m_meets->getCourse(meetKey));
}

QString HandEntry::timeRefusal(const QString &timeText)
{
    // An empty result means accepted. Unreadable text gets TypedTime's message, and zero or below
    // is refused as NT.
    const std::optional<float> time = TypedTime::value(timeText);
    if (!time)
        return TypedTime::refusal(timeText);
    if (*time <= 0)
        return QStringLiteral("Type the time to add (NT is not stored).");
    return {};
}

QString HandEntry::addTime(qint32 kidKey, qint32 meetKey, qint16 strokeKey, const QString &distanceText,
                           const QString &timeText)
{
    // Checks run in the order time, distance, meet, course fit, and the first refusal is returned.
    // An empty string means the swim was stored.
    if (const QString refused = timeRefusal(timeText); !refused.isEmpty())
        return refused;
    // Cannot be empty here, since timeRefusal accepted the same text.
    const std::optional<float> time = TypedTime::value(timeText);
    if (distanceText.trimmed().isEmpty())
        return QStringLiteral("Type or choose the distance.");
    const std::optional<qint16> distance = stroke::distanceValue(distanceText);
    if (!distance)
        return stroke::distanceRefusal(distanceText);
    if (meetKey <= 0)
        return QStringLiteral("Select the meet first.");
    // The course is the meet's stored one, not a choice of the caller.
    const QString courseText = course().getCourseString(meetCourse(meetKey));
    // A swim no event of its meet's course can be would stand among the
    // best times for good, in no list of its course.
    if (const QString unswimmable = stroke::courseDistanceRefusal(strokeKey, *distance, courseText); !unswimmable.isEmpty())
        return unswimmable;
    m_swims->Addevent(strokeKey, meetKey, kidKey, *distance, *time, courseText);
    return {};
}

std::optional<qint32> HandEntry::storedMeet(const QString &name, const QDate &date) { return m_meets->keyOf(name, date); }

qint32 HandEntry::addMeet(const QString &name, const QString &location, const QDate &date, qint16 courseKey)
{
    m_meets->openTable();
    m_meets->AddMeet(name, location, date, courseKey);
    return m_meets->getKey();
}
