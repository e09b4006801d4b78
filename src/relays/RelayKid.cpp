#include "relays/RelayKid.h"

#include "foundation/FieldRange.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

void declareRelayLegFields(Indexer &builder)
{
    builder.createKey(QStringLiteral("relayKidKey"));
    builder.createLong(QStringLiteral("Eventkey"), FieldCaption::none("the relay the leg belongs to"), FieldRange::RowKey);
    builder.createLong(QStringLiteral("KidKey"), FieldCaption::none("the swimmer picked from a list"), FieldRange::RowKey);
    builder.createTime(QStringLiteral("SwimTime"), "split time");
    builder.createInteger(QStringLiteral("LegNumber"), "leg number", FieldRange::RelayLeg);
}

} // namespace

RelayKid::RelayKid() = default;
RelayKid::~RelayKid() = default;

void RelayKid::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), QStringLiteral("RelayKid"));
    declareRelayLegFields(builder);
    builder.makeIndex(QStringLiteral("relaykidkey"), true);
    builder.addTable();
}

void RelayKid::giveCaptions(Database &db)
{
    Indexer::giveCaptions(db, QStringLiteral("RelayKid"), declareRelayLegFields);
}

Recordset &RelayKid::openTable()
{
    m_legs = givenDatabase(m_db).openRecordset(QStringLiteral("Relaykid"), RecordsetType::Table);
    return *m_legs;
}

void RelayKid::addSwimmer(qint32 relayKey, qint32 kidKey, qint16 legNumber)
{
    Recordset &legs = m_legs ? *m_legs : openTable();
    legs.addNew();
    legs.setValue(QStringLiteral("Eventkey"), relayKey);
    legs.setValue(QStringLiteral("KidKey"), kidKey);
    legs.setValue(QStringLiteral("LegNumber"), legNumber);
    legs.update();
}
