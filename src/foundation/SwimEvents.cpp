#include "foundation/SwimEvents.h"
#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/course.h"
#include "foundation/times.h"
#include "platform/db/BoundValues.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace {

void declareSwimFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("eventKey"));
    builder.createLong(QStringLiteral("strokeKey"), "stroke", FieldRange::StrokeKey);
    builder.createInteger(QStringLiteral("Distance"), "distance", FieldRange::SwimDistance);
    builder.createTime(QStringLiteral("swimtime"), "time");
    builder.createLong(QStringLiteral("courseKey"), "course", FieldRange::CourseKey);
    builder.createLong(QStringLiteral("meetKey"), FieldCaption::none("the meet the swim is stored under"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("kidKey"), FieldCaption::none("the swimmer the swim is stored under"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("swimTypeKey"), "swim type", "a code the imports set and nothing selects on");
    builder.createBoolean(QStringLiteral("attached"), "attached");
    builder.createLong(QStringLiteral("SplitEventKey"), FieldCaption::none("the swim a split belongs to, set by the results reader"), "a split holds its swim's key, a relay leg's split minus its relay's key, a swim 0 or none");
}

void declareSwimFields62(Indexer &builder)
{
    builder.createInteger(QStringLiteral("Place"), "place", FieldRange::Place);
    builder.createSingle(QStringLiteral("Points"), "points", "points as the results file scores them");
}

} // namespace

SwimEvents::SwimEvents() = default;
SwimEvents::~SwimEvents() = default;

void SwimEvents::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    declareSwimFields(builder);
    builder.addTable();
    builder.makeIndex(QStringLiteral("eventKey"), true);
    for (const char *index : {"kidKey", "coursekey", "meetkey", "swimTypeKey", "SplitEventKey"})
        builder.makeIndex(QString::fromLatin1(index), false);
    upgrade_60_62();
}

void SwimEvents::upgrade_60_62()
{
    Indexer builder;
    builder.openTable(givenDatabase(m_db), getTableName());
    declareSwimFields62(builder);
}

void SwimEvents::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("SwimEvents"), [](Indexer &builder) {
        declareSwimFields(builder);
        declareSwimFields62(builder);
    });
}

void SwimEvents::openTable()
{
    m_swims = givenDatabase(m_db).openRecordset(getTableName(), RecordsetType::Table);
}

qint32 SwimEvents::Addevent(qint32 strokeKey, qint32 meetKey, qint32 kidKey, qint16 distance, float swimtime,
                            const QString &courseText)
{
    Recordset &swims = openedRecordset(m_swims);
    swims.addNew();
    swims.setValue(QStringLiteral("strokeKey"), strokeKey);
    swims.setValue(QStringLiteral("meetKey"), meetKey);
    swims.setValue(QStringLiteral("Distance"), distance);
    swims.setValue(QStringLiteral("kidKey"), kidKey);
    swims.setValue(QStringLiteral("swimtime"), times::inHundredths(swimtime));
    swims.setValue(QStringLiteral("courseKey"), course().getKey(courseText));
    swims.update();
    swims.setBookmark(swims.lastModified());
    return swims.value(QStringLiteral("eventKey")).toInt();
}

namespace {

// Rows a statement stores: the relations' checks and each statement's own
// journal then run once for many rows.
constexpr qsizetype SwimsPerStatement = 256;

QString swimInsert(qsizetype rows)
{
    QStringList values(rows, QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?)"));
    return QStringLiteral("INSERT INTO SwimEvents (strokeKey, meetKey, kidKey, Distance, swimtime, courseKey, Place, "
                          "Points, attached, SplitEventKey, swimTypeKey) VALUES ") +
           values.join(u',');
}

// One swim's values in the order of swimInsert's columns.
void bindSwim(BoundValues &values, const SwimEvents::SwimRow &swim, const course &courses)
{
    values.whole(swim.strokeKey);
    values.whole(swim.meetKey);
    values.whole(swim.kidKey);
    values.whole(swim.distance);
    values.real(double(times::inHundredths(swim.swimtime)));
    values.whole(courses.getKey(swim.courseText));
    values.wholeOrNone(swim.place);
    values.realOrNone(swim.points ? std::optional<double>(*swim.points) : std::nullopt);
    values.truthOrNone(swim.attached);
    values.wholeOrNone(swim.splitEventKey);
    values.wholeOrNone(swim.swimTypeKey);
}

} // namespace

QList<qint32> SwimEvents::addEvents(const QList<SwimRow> &swims)
{
    Database &db = givenDatabase(m_db);
    QList<qint32> keys;
    if (swims.isEmpty())
        return keys;
    const course courses;
    const QString full = swimInsert(SwimsPerStatement);
    Transaction unit(db);
    for (qsizetype first = 0; first < swims.size(); first += SwimsPerStatement) {
        const qsizetype count = std::min(SwimsPerStatement, swims.size() - first);
        db.executeBound(count == SwimsPerStatement ? full : swimInsert(count), [&](BoundValues &values) {
            for (qsizetype i = first; i < first + count; ++i)
                bindSwim(values, swims[i], courses);
        });
    }
    // The transaction holds the table: the engine numbers the rows one after
    // another, the last of them last.
    const qint32 last = db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    unit.commit();
    keys.reserve(swims.size());
    for (qint32 key = last - qint32(swims.size()) + 1; key <= last; ++key)
        keys << key;
    return keys;
}

QStringList SwimEvents::FieldList() const
{
    QStringList names;
    for (const FieldDef &field : givenDatabase(m_db).tableDef(getTableName()).fields)
        names << field.name;
    return names;
}
