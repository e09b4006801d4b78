#include "foundation/MtEvents.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/course.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

MtEvents::MtEvents() = default;
MtEvents::~MtEvents() = default;

void MtEvents::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), QStringLiteral("MtEvents"));
    builder.createKey(QStringLiteral("MtEventKey"));
    builder.createInteger(QStringLiteral("EventNum"));
    builder.createText(QStringLiteral("EventString"), 10);
    builder.createText(QStringLiteral("Sex"), 1);
    builder.createInteger(QStringLiteral("Minage"));
    builder.createInteger(QStringLiteral("Maxage"));
    for (const char *field : {"MeetKey", "KidKey", "EvType", "StrokeKey", "CourseKey"})
        builder.createLong(QString::fromLatin1(field));
    builder.createInteger(QStringLiteral("Dist"));
    for (const char *field : {"YSlowcut", "YFastcut", "LSlowcut", "LFastcut", "SSlowcut", "SFastcut"})
        builder.createSingle(QString::fromLatin1(field));
    builder.makeIndex(QStringLiteral("MtEventKey"), true);
    builder.makeIndex(QStringLiteral("kidKey"), false);
    builder.addTable();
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
