#include "interchange/SwimRows.h"

#include "foundation/course.h"
#include "platform/db/Database.h"

#include <QVariant>

namespace {

template<typename T>
QVariant swimRowValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

SwimRows::SwimRows(Database &db)
    : m_db(db)
{
    m_swims.setDB(db);
    m_swims.openTable();
}

qint32 SwimRows::store(const SwimRow &row)
{
    // Addevent writes the swim itself; the columns it leaves unset follow.
    const qint32 key = m_swims.Addevent(row.strokeKey, row.meetKey, row.kidKey, row.distance, row.time,
                                        course().getCourseString(row.courseKey));
    m_db.execute(QStringLiteral("UPDATE SwimEvents SET attached = ?, Place = ?, Points = ?, SplitEventKey = ?, "
                                "swimTypeKey = ? WHERE eventKey = ?"),
                 {row.attached, swimRowValue(row.place), swimRowValue(row.points), row.splitOf,
                  swimRowValue(row.swimType), key});
    return key;
}
