#include "relays/RelayKid.h"

#include "foundation/Indexer.h"
#include "foundation/TableAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

RelayKid::RelayKid() = default;
RelayKid::~RelayKid() = default;

void RelayKid::createTable()
{
    Indexer builder;
    builder.makeTable(givenDatabase(m_db), QStringLiteral("RelayKid"));
    builder.createKey(QStringLiteral("relayKidKey"));
    builder.createLong(QStringLiteral("Eventkey"));
    builder.createLong(QStringLiteral("KidKey"));
    builder.createSingle(QStringLiteral("SwimTime"));
    builder.createInteger(QStringLiteral("LegNumber"));
    builder.makeIndex(QStringLiteral("relaykidkey"), true);
    builder.addTable();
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
