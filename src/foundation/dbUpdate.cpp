#include "foundation/dbUpdate.h"

#include "foundation/SwimEvents.h"
#include "foundation/VERSION.h"
#include "platform/db/Database.h"

#include <exception>
#include <utility>

dbUpdate::dbUpdate(TableUpgrades upgrades) : m_upgrades(std::move(upgrades)) {}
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
    run(m_upgrades.relays62To63, db);
    m_version->setVersion(QStringLiteral("6.3"));
}

void dbUpdate::upgradeFrom63(Database &db)
{
    m_version->setVersion(VERSION::current());
    run(m_upgrades.swimmers66To67, db);
}

void dbUpdate::upgradeUnstamped(Database &db)
{
    VERSION stamp;
    stamp.setDB(db);
    stamp.createTable();
    run(m_upgrades.swimmers60To62, db);
    run(m_upgrades.swimmers66To67, db);
    m_swims->setDB(db);
    m_swims->upgrade_60_62();
}

void dbUpdate::run(const std::function<void(Database &)> &upgrade, Database &db)
{
    if (upgrade)
        upgrade(db);
}
