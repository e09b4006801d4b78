#include "foundation/MtEvents.h"
#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/course.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

void declareMeetEventFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("MtEventKey"));
    builder.createInteger(QStringLiteral("EventNum"), "event number", "nothing fills the table: a meet's events live in its meet file");
    builder.createText(QStringLiteral("EventString"), 10, "event");
    builder.createText(QStringLiteral("Sex"), 1, "sex");
    builder.createInteger(QStringLiteral("Minage"), "minimum age", FieldRange::EventAge);
    builder.createInteger(QStringLiteral("Maxage"), "maximum age", FieldRange::EventAge);
    builder.createLong(QStringLiteral("MeetKey"), FieldCaption::none("the meet the event is read into"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("KidKey"), FieldCaption::none("no window or reader writes it"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("EvType"), "event type", "nothing fills the table: a meet's events live in its meet file");
    builder.createLong(QStringLiteral("StrokeKey"), "stroke", FieldRange::StrokeKey);
    builder.createLong(QStringLiteral("CourseKey"), "course", FieldRange::CourseKey);
    builder.createInteger(QStringLiteral("Dist"), "distance", FieldRange::EventDistance);
    builder.createTime(QStringLiteral("YSlowcut"), "yards slow cut");
    builder.createTime(QStringLiteral("YFastcut"), "yards fast cut");
    builder.createTime(QStringLiteral("LSlowcut"), "LCM slow cut");
    builder.createTime(QStringLiteral("LFastcut"), "LCM fast cut");
    builder.createTime(QStringLiteral("SSlowcut"), "SCM slow cut");
    builder.createTime(QStringLiteral("SFastcut"), "SCM fast cut");
}

} // namespace

MtEvents::MtEvents() = default;
MtEvents::~MtEvents() = default;

void MtEvents::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), QStringLiteral("MtEvents"));
    declareMeetEventFields(builder);
    builder.makeIndex(QStringLiteral("MtEventKey"), true);
    builder.makeIndex(QStringLiteral("kidKey"), false);
    builder.addTable();
}

void MtEvents::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("MtEvents"), declareMeetEventFields);
}

void MtEvents::openTable()
{
    m_events = givenDatabase(m_db).openRecordset(getTableName(), RecordsetType::Table);
}

void MtEvents::Addevent(qint32 strokeKey, qint32 meetKey, qint32 kidKey, qint16 distance, float,
                        const QString &courseText)
{
    Recordset &events = openedRecordset(m_events);
    events.addNew();
    events.setValue(QStringLiteral("StrokeKey"), strokeKey);
    events.setValue(QStringLiteral("MeetKey"), meetKey);
    events.setValue(QStringLiteral("Dist"), distance);
    events.setValue(QStringLiteral("KidKey"), kidKey);
    events.setValue(QStringLiteral("CourseKey"), course().getKey(courseText));
    events.update();
}
