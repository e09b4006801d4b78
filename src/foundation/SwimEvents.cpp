#include "foundation/SwimEvents.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/course.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

SwimEvents::SwimEvents() = default;
SwimEvents::~SwimEvents() = default;

void SwimEvents::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), getTableName());
    builder.createKey(QStringLiteral("eventKey"));
    builder.createLong(QStringLiteral("strokeKey"));
    builder.createInteger(QStringLiteral("Distance"));
    builder.createSingle(QStringLiteral("swimtime"));
    builder.createLong(QStringLiteral("courseKey"));
    builder.createLong(QStringLiteral("meetKey"));
    builder.createLong(QStringLiteral("kidKey"));
    builder.createLong(QStringLiteral("swimTypeKey"));
    builder.createBoolean(QStringLiteral("attached"));
    builder.createLong(QStringLiteral("SplitEventKey"));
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
    builder.createInteger(QStringLiteral("Place"));
    builder.createSingle(QStringLiteral("Points"));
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
    swims.setValue(QStringLiteral("swimtime"), swimtime);
    swims.setValue(QStringLiteral("courseKey"), course().getKey(courseText));
    swims.update();
    swims.setBookmark(swims.lastModified());
    return swims.value(QStringLiteral("eventKey")).toInt();
}

QStringList SwimEvents::FieldList() const
{
    QStringList names;
    for (const FieldDef &field : givenDatabase(m_db).tableDef(getTableName()).fields)
        names << field.name;
    return names;
}
