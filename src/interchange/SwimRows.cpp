/*
 * Turns each SwimRow into a SwimEvents bulk row and writes it through addEvents(). Rows are
 * written in batches of 4096, or at once by store(), which gives the new key.
 */
#include "interchange/SwimRows.h"

#include "foundation/course.h"

namespace {

// Rows kept before a bulk insert: many rows a statement, and memory stays
// small for the largest meet.
constexpr qsizetype SwimRowsQueued = 4096;

SwimEvents::SwimRow bulkRow(const SwimRow &row)
{
    SwimEvents::SwimRow bulk;
    bulk.strokeKey = row.strokeKey;
    bulk.meetKey = row.meetKey;
    bulk.kidKey = row.kidKey;
    bulk.distance = row.distance;
    bulk.swimtime = row.time;
    // The course key is stored as its course text.
    bulk.courseText = course().getCourseString(row.courseKey);
    bulk.place = row.place;
    bulk.points = row.points;
    bulk.attached = row.attached;
    bulk.splitEventKey = row.splitOf;
    bulk.swimTypeKey = row.swimType;
    return bulk;
}

} // namespace

SwimRows::SwimRows(Database &db)
{
    m_swims.setDB(db);
}

qint32 SwimRows::store(const SwimRow &row)
{
    // Appended after the queued rows, so every earlier row is written first and this row is the
    // last of the batch.
    m_queued << bulkRow(row);
    const QList<qint32> keys = m_swims.addEvents(m_queued);
    m_queued.clear();
    // The key is taken from the last entry, the one this row was appended as.
    return keys.last();
}

void SwimRows::queue(const SwimRow &row)
{
    m_queued << bulkRow(row);
    // A full batch is written at once, which keeps the queue at most 4096 rows.
    if (m_queued.size() >= SwimRowsQueued)
        flush();
}

void SwimRows::flush()
{
    if (m_queued.isEmpty())
        return;
    m_swims.addEvents(m_queued);
    m_queued.clear();
}
