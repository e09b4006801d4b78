/*
 * Builds one swimmer's times grid for one course. Rows are a fixed table of stroke and distance
 * slots, and columns are recordsets: first the best-times list passed to addBest, then one per
 * meet opened by add. Calls go in this order: clear (swimmer, age, and dropping the old columns),
 * addBest, add for each meet, then buildStrokelist, which marks the slots that have a real best
 * time. Readers then pick a column with MoveTo and read getRowLabel and getColumn for each marked
 * row. The best recordset is borrowed; the meet recordsets are owned in m_meetLists.
 */
#include "history/kidMeets.h"

#include "foundation/Setupdata.h"
#include "history/StoredDay.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QVariant>

namespace {

struct GridSlotRow
{
    qint16 strokeKey;
    std::initializer_list<qint16> distances;
};

// The table order is the grid's row order: strokes 1 to 5, each with its distances ascending.
const GridSlotRow gridSlotRows[] = {
    {1, {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650}},
    {2, {25, 50, 100, 200}},
    {3, {25, 50, 100, 200}},
    {4, {25, 50, 100, 200}},
    {5, {100, 200, 400}},
};

// A valid time lies above 0 and below NT; the meet columns show only those,
// so a 0 stored beside a real swim at the same meet does not hide it.
const QString meetTimesQuery = QStringLiteral(
    "SELECT Kids.KidKey, Kids.Nickname, Kids.Lname, Strokes.strokeKey, Strokes.strokeName, SwimEvents.Distance, "
    "Min(SwimEvents.swimtime) AS MinOfswimtime, Meets.MeetName, Meets.Meetkey, Meets.Meetdate "
    "FROM Kids INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
    "INNER JOIN Strokes ON Strokes.strokeKey = SwimEvents.strokeKey "
    "INNER JOIN Meets ON Meets.Meetkey = SwimEvents.meetKey "
    "WHERE Kids.KidKey = ? AND Meets.Meetkey = ? "
    "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
    "GROUP BY Kids.KidKey, Kids.Nickname, Kids.Lname, Strokes.strokeKey, Strokes.strokeName, SwimEvents.Distance, "
    "Meets.MeetName, Meets.Meetkey, Meets.Meetdate "
    "ORDER BY Strokes.strokeKey, SwimEvents.Distance");

// A null recordset, one past its end and one before its first row all count as off a row.
bool onRow(const Recordset *list)
{
    return list != nullptr && !list->eof() && !list->bof();
}

// An empty recordset is left where it is, so moveFirst is never called on no rows.
void toFirstRow(Recordset *list)
{
    if (list != nullptr && list->recordCount() > 0)
        list->moveFirst();
}

} // namespace

kidMeets::kidMeets()
{
    // The slots are built once and kept across clear calls; only their checks are reset, in
    // buildStrokelist.
    for (const GridSlotRow &row : gridSlotRows)
        for (qint16 distance : row.distances)
            addSlot(row.strokeKey, distance);
}

kidMeets::~kidMeets() = default;

Setupdata &kidMeets::setup()
{
    // Setupdata is created on first use, which is the first markSlot that reaches the 25s age
    // test.
    if (!m_setup)
        m_setup = std::make_unique<Setupdata>();
    return *m_setup;
}

void kidMeets::addSlot(qint16 strokeKey, qint16 distance)
{
    StrokeCheck slot;
    slot.setKey(strokeKey);
    slot.setDist(distance);
    // The key is stroke plus distance, so Back 50 is 52. The sums in the table are all distinct
    // (Free 25 is 26, Back 25 is 27, and so on).
    m_slotBySum.insert(strokeKey + distance, m_slots.size());
    m_slots.push_back(slot);
}

void kidMeets::clear(qint32 kidKey, std::optional<qint16> age)
{
    m_kidKey = kidKey;
    m_age = age;
    m_columns.clear();
    m_meetLists.clear();
    // The best list belongs to the caller and may be gone after this course, so the pointer is
    // dropped here.
    m_best = nullptr;
    m_current = nullptr;
    m_position = 0;
}

void kidMeets::addBest(Recordset *best)
{
    m_best = best;
    // The best list becomes column 1, so meet columns start at position 2.
    m_columns.append(best);
}

std::unique_ptr<Recordset> kidMeets::openMeetTimes(qint32 meetKey)
{
    return m_db->openRecordset(meetTimesQuery, RecordsetType::Snapshot, {m_kidKey, meetKey});
}

void kidMeets::add(qint32 meetKey)
{
    m_meetLists.push_back(openMeetTimes(meetKey));
    // The recordset is owned by m_meetLists, and m_columns keeps only its raw pointer.
    m_columns.append(m_meetLists.back().get());
}

void kidMeets::clearChecks()
{
    for (StrokeCheck &slot : m_slots)
        slot.setCheck(false);
}

void kidMeets::buildStrokelist()
{
    // Checks are reset before the early returns, so an empty best list leaves no marks from the
    // previous course.
    clearChecks();
    if (m_columns.isEmpty() || m_columns.first() == nullptr)
        return;
    Recordset *best = m_columns.first();
    if (best->recordCount() == 0)
        return;
    for (best->moveFirst(); !best->eof(); best->moveNext())
        markSlot(qint16(best->value("strokeKey").toInt()), qint16(best->value("Distance").toInt()),
                 best->value("swimTime").toFloat());
}

void kidMeets::markSlot(qint16 strokeKey, qint16 distance, float time)
{
    const auto found = m_slotBySum.constFind(strokeKey + distance);
    if (found == m_slotBySum.constEnd())
        return;
    StrokeCheck &slot = m_slots[*found];
    // The sum alone could name another slot's pair (a 75 Free is 76).
    if (slot.strokeKey() != strokeKey || slot.Distance() != distance)
        return;
    // A 0, a code or a 75.50 stored is no swim: it marks no slot, nor
    // unmarks one a swim marked.
    if (!times::isPackedTime(time))
        return;
    // With a 25s age of 8, a 25 is shown for a 7-year-old and hidden for a 10-year-old. Distances
    // above 25 are always marked.
    const qint16 age25s = setup().getAge25s();
    // A swimmer without a birthday has no age to pass the 25s age: the 25
    // swims stored are shown, none is hidden on a guess.
    slot.setCheck(distance > 25 || (distance == 25 && (!m_age || *m_age <= age25s)));
}

qint16 kidMeets::rowCount() const
{
    return qint16(std::count_if(m_slots.begin(), m_slots.end(), [](const StrokeCheck &s) { return s.isChecked(); }));
}

void kidMeets::showColumn(qint16 position)
{
    m_position = position;
    // Positions are 1-based. MoveTo and moveNext check the range, while MoveFirst checks only that
    // some column exists.
    m_current = m_columns.at(position - 1);
    toFirstRow(m_current);
}

void kidMeets::MoveFirst()
{
    m_position = 1;
    if (!m_columns.isEmpty())
        showColumn(1);
}

void kidMeets::MoveTo(qint16 position)
{
    if (position >= 1 && position <= meetCount())
        showColumn(position);
}

void kidMeets::moveNext()
{
    ++m_position;
    if (m_position <= meetCount())
        showColumn(m_position);
}

QString kidMeets::getMeetName() const
{
    // Position 1 is the best list, which has no meet name.
    if (m_position < 2 || !onRow(m_current))
        return {};
    return m_current->value("Meetname").toString();
}

QDate kidMeets::getMeetDate() const
{
    // A fixed fallback date is returned when there is no current row.
    if (!onRow(m_current))
        return QDate(1899, 12, 30);
    return storedDay(m_current->value("MeetDate"));
}

const StrokeCheck *kidMeets::markedSlot(qint16 row) const
{
    // The row counts marked slots only, in table order: row 2 is the second checked slot.
    qint16 count = 0;
    for (const StrokeCheck &slot : m_slots)
        if (slot.isChecked() && ++count == row)
            return &slot;
    return nullptr;
}

QString kidMeets::getRowLabel(qint16 row) const
{
    const StrokeCheck *slot = markedSlot(row);
    if (slot == nullptr)
        return {};
    return QStringLiteral(" %1 %2").arg(slot->Distance()).arg(stroke().getStrokeName(slot->strokeKey()));
}

QString kidMeets::getColumn(qint16 row)
{
    const StrokeCheck *slot = markedSlot(row);
    if (slot == nullptr || m_current == nullptr)
        return QStringLiteral("----");
    // Each call rewinds and scans the column from the start, so the order of rows in the recordset
    // does not matter.
    toFirstRow(m_current);
    while (onRow(m_current) && !(m_current->value("Distance").toInt() == slot->Distance()
                                 && m_current->value("strokeKey").toInt() == slot->strokeKey()))
        m_current->moveNext();
    if (!onRow(m_current))
        return QStringLiteral("----");
    // The best list names its time column swimTime, and the meet query names its column
    // MinOfswimtime.
    float time = m_current->value(m_position == 1 ? "swimTime" : "MinOfswimtime").toFloat();
    times formatter;
    formatter.setSingle(time);
    const QString cell = formatter.getFormatted();
    // An NT shows as "----", the same as no swim.
    return cell == QLatin1String("NT") ? QStringLiteral("----") : cell;
}
