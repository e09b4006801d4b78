#include "foundation/dbUpdate.h"

#include "foundation/SwimEvents.h"
#include "foundation/VERSION.h"
#include "platform/db/Database.h"
#include "relays/Relays.h"
#include "roster/kids.h"

#include <exception>

dbUpdate::dbUpdate() = default;
dbUpdate::~dbUpdate() = default;

std::unique_ptr<Database> dbUpdate::openDB(const QString &path, bool &ok)
{
    ok = false;
    if (!m_version)
        m_version = std::make_unique<VERSION>();
    if (!m_swims)
        m_swims = std::make_unique<SwimEvents>();
    try {
        auto db = std::make_unique<Database>();
        db->open(path);
        bringUpToDate(*db);
        ok = true;
        return db;
    } catch (const std::exception &) {
        return nullptr;
    }
}

void dbUpdate::bringUpToDate(Database &db)
{
    m_version->setDB(db);
    // Only the exact name: a table "version" in other letter case is not the stamp.
    if (db.tableNames().contains(m_version->getTableName(), Qt::CaseSensitive)) {
        if (m_version->getVersion() == u"6.2")
            upgradeFrom62(db);
        if (m_version->getVersion() == u"6.3")
            upgradeFrom63(db);
    } else {
        upgradeUnstamped(db);
    }
    m_swims->setDB(db);
    bool hasPoints = false;
    for (const QString &field : m_swims->FieldList())
        hasPoints = hasPoints || field.toLower() == u"points";
    if (!hasPoints)
        m_swims->upgrade_60_62();
    db.indexRelations();
}

void dbUpdate::upgradeFrom62(Database &db)
{
    Relays relays;
    relays.setDB(db);
    relays.upgrade62_63();
    m_version->setVersion(QStringLiteral("6.3"));
}

void dbUpdate::upgradeFrom63(Database &db)
{
    m_version->setVersion(VERSION::current());
    kids swimmers;
    swimmers.setDB(db);
    swimmers.upgrade_66_67();
}

void dbUpdate::upgradeUnstamped(Database &db)
{
    VERSION stamp;
    stamp.setDB(db);
    stamp.createTable();
    kids swimmers;
    swimmers.setDB(db);
    swimmers.upgrade_60_62();
    swimmers.upgrade_66_67();
    m_swims->setDB(db);
    m_swims->upgrade_60_62();
}
