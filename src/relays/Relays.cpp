#include "relays/Relays.h"
#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "foundation/times.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString TableName = QStringLiteral("Relays");
const QString MeetKeyField = QStringLiteral("Meetkey");

void declareRelayFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("relayKey"));
    builder.createText(QStringLiteral("relayName"), 1, "relay team");
    builder.createInteger(QStringLiteral("minage"), "minimum age", FieldRange::EventAge);
    builder.createInteger(QStringLiteral("maxage"), "maximum age", FieldRange::EventAge);
    builder.createBoolean(QStringLiteral("Senior"), "senior");
    builder.createText(QStringLiteral("Sex"), 1, "sex");
    builder.createLong(QStringLiteral("courseKey"), "course", FieldRange::CourseKey);
    builder.createLong(QStringLiteral("strokeKey"), "stroke", FieldRange::StrokeKey);
    builder.createInteger(QStringLiteral("distance"), "distance", FieldRange::SwimDistance);
    builder.createTime(QStringLiteral("SwimTime"), "time");
}

void declareRelayFields63(Indexer &builder)
{
    // Long, not the 16-bit field of old: it holds a meet key, and meet keys are 32-bit.
    builder.createLong(MeetKeyField, FieldCaption::none("the meet the relay is stored under"), FieldRange::RowKey);
}

// A swim time above 0 and below NT; the codes DQ and SCR lie above NT.
bool isSwum(float time)
{
    return time > 0 && time < times(0).NT();
}

} // namespace

Relays::Relays() = default;
Relays::~Relays() = default;

void Relays::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), TableName);
    declareRelayFields(builder);
    builder.makeIndex(QStringLiteral("relaykey"), true);
    for (const char *index : {"relayName", "courseKey", "SwimTime"})
        builder.makeIndex(QString::fromLatin1(index), false);
    builder.addTable();
    upgrade62_63();
}

void Relays::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("Relays"), declareRelayFields);
}

void Relays::upgrade62_63()
{
    Database &db = givenDatabase(m_db);
    Indexer builder;
    builder.openTable(db, TableName);
    declareRelayFields63(builder);
    const auto rows = db.openRecordset(TableName, RecordsetType::Table);
    for (; !rows->eof(); rows->moveNext()) {
        rows->edit();
        rows->setValue(MeetKeyField, 1);
        rows->update();
    }
}

void Relays::openTable()
{
    m_relays = givenDatabase(m_db).openRecordset(TableName, RecordsetType::Table);
}

qint32 Relays::AddRelay(const QString &name, qint16 minage, qint16 maxage, bool senior, const QString &sex,
                        qint16 courseKey, qint16 strokeKey, qint16 distance, float time, qint32 meetKey)
{
    openTable();
    if (!isSwum(time))
        return 0;
    Recordset &relays = *m_relays;
    relays.addNew();
    relays.setValue(QStringLiteral("relayName"), name.trimmed().left(1).toUpper());
    relays.setValue(QStringLiteral("minage"), minage);
    relays.setValue(QStringLiteral("maxage"), maxage);
    relays.setValue(QStringLiteral("Senior"), senior);
    relays.setValue(QStringLiteral("Sex"), sex);
    relays.setValue(QStringLiteral("courseKey"), courseKey);
    relays.setValue(QStringLiteral("strokeKey"), strokeKey);
    relays.setValue(QStringLiteral("distance"), distance);
    relays.setValue(QStringLiteral("SwimTime"), times::inHundredths(time));
    relays.setValue(MeetKeyField, meetKey);
    relays.update();
    relays.setBookmark(relays.lastModified());
    return relays.value(QStringLiteral("relayKey")).toInt();
}

QList<AgeGroup> Relays::getRelayAges()
{
    const auto rows = givenDatabase(m_db).openRecordset(
        QStringLiteral("SELECT Relays.minage, Relays.maxage FROM Relays GROUP BY Relays.minage, Relays.maxage "
                       "ORDER BY Relays.minage, Relays.maxage"),
        RecordsetType::Snapshot);
    QList<AgeGroup> groups;
    for (; !rows->eof(); rows->moveNext()) {
        AgeGroup group;
        group.setMinage(qint16(rows->value(QStringLiteral("minage")).toInt()));
        group.setMaxage(qint16(rows->value(QStringLiteral("maxage")).toInt()));
        groups << group;
    }
    return groups;
}
