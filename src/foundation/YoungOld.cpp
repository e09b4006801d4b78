#include "foundation/YoungOld.h"

#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

struct Event
{
    qint16 strokeKey;
    qint16 distance;
    bool young;
    bool old;
};

// Free 50 is neither young nor old; the other strokes' 50s are young.
constexpr Event events[] = {
    {1, 25, true, false}, {1, 50, false, false}, {1, 100, false, false}, {1, 200, false, false},
    {1, 400, false, true}, {1, 500, false, true}, {1, 800, false, true}, {1, 1000, false, true},
    {1, 1500, false, true}, {1, 1650, false, true},
    {2, 25, true, false}, {2, 50, true, false}, {2, 100, false, false}, {2, 200, false, true},
    {3, 25, true, false}, {3, 50, true, false}, {3, 100, false, false}, {3, 200, false, true},
    {4, 25, true, false}, {4, 50, true, false}, {4, 100, false, false}, {4, 200, false, true},
    {5, 100, true, false}, {5, 200, false, true},
};

} // namespace

void YoungOld::createTable()
{
    Database &db = givenDatabase(m_db);
    Indexer builder;
    builder.makeTable(db, getTableName());
    builder.createKey(QStringLiteral("AgeKey"));
    const FieldCaption fixed = FieldCaption::none("fixed rows written when the file is made");
    builder.createLong(QStringLiteral("StrokeKey"), fixed, FieldRange::StrokeKey);
    builder.createInteger(QStringLiteral("Distance"), fixed, FieldRange::EventDistance);
    builder.createBoolean(QStringLiteral("Young"), fixed);
    builder.createBoolean(QStringLiteral("Old"), fixed);
    builder.makeIndex(QStringLiteral("ageKey"), true);
    builder.addTable();
    const auto rows = db.openRecordset(getTableName(), RecordsetType::Table);
    for (const Event &event : events) {
        rows->addNew();
        rows->setValue(QStringLiteral("strokeKey"), event.strokeKey);
        rows->setValue(QStringLiteral("Distance"), event.distance);
        rows->setValue(QStringLiteral("Young"), event.young);
        rows->setValue(QStringLiteral("Old"), event.old);
        rows->update();
    }
}
