#include "foundation/dbUpdate.h"

#include "foundation/SwimEvents.h"
#include "foundation/VERSION.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <exception>
#include <utility>

namespace {

// The engine's or the layer's words after the path they name
// ("Could not open '<path>': <why>").
QString afterPath(const QString &message)
{
    const qsizetype at = message.indexOf(QStringLiteral("': "));
    QString why = at < 0 ? message : message.mid(at + 3);
    while (why.endsWith(u'.'))
        why.chop(1);
    return why;
}

} // namespace

dbUpdate::dbUpdate(TableUpgrades upgrades) : m_upgrades(std::move(upgrades)) {}
dbUpdate::~dbUpdate() = default;

std::unique_ptr<Database> dbUpdate::openDB(const QString &path, bool &ok)
{
    ok = false;
    if (!m_version)
        m_version = std::make_unique<VERSION>();
    if (!m_swims)
        m_swims = std::make_unique<SwimEvents>();
    m_refusal.reset();
    bool opened = false;
    try {
        auto db = std::make_unique<Database>();
        db->open(path);
        opened = true;
        bringUpToDate(*db);
        ok = true;
        return db;
    } catch (const std::exception &error) {
        m_refusal = refusalOf(error, opened);
        return nullptr;
    }
}

dbUpdate::Refusal dbUpdate::refusalOf(const std::exception &error, bool opened)
{
    const auto *dbError = dynamic_cast<const DbError *>(&error);
    if (!dbError)
        return {Refusal::NotUpToDate, QString::fromUtf8(error.what())};
    const int code = dbError->sqliteCode() & 0xff;
    const QString why = afterPath(dbError->message());
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return {Refusal::Locked, why};
    if (code == SQLITE_NOTADB)
        return {Refusal::NotADatabase, why};
    if (code == SQLITE_CORRUPT || code == SQLITE_IOERR)
        return {Refusal::Damaged, why};
    if (opened)
        return {Refusal::NotUpToDate, why};
    switch (dbError->number()) {
    case DbError::FileNotFound:
        return {Refusal::Missing, why};
    case DbError::CannotOpen:
        return {Refusal::NotWritable, why};
    default:
        return {Refusal::Damaged, why};
    }
}

void dbUpdate::bringUpToDate(Database &db)
{
    // Another program's database is not written into.
    if (!db.hasTable(QStringLiteral("Kids")))
        throw DbError(DbError::UnrecognizedFormat, QStringLiteral("it holds no swimmers table"), SQLITE_NOTADB);
    db.beginTrans();
    try {
        upgrade(db);
        db.commitTrans();
    } catch (...) {
        if (db.transactionLevel() > 0)
            db.rollback();
        throw;
    }
}

void dbUpdate::upgrade(Database &db)
{
    m_version->setDB(db);
    // Only the exact name: a table "version" in other letter case is not the stamp.
    if (db.tableNames().contains(m_version->getTableName(), Qt::CaseSensitive)) {
        if (m_version->getVersion() == u"6.2")
            upgradeFrom62(db);
        if (m_version->getVersion() == u"6.3")
            upgradeFrom63();
    } else {
        upgradeUnstamped(db);
    }
    if (m_version->getVersion() == VERSION::current())
        run(m_upgrades.swimmersMissingFields, db);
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

void dbUpdate::upgradeFrom63()
{
    // The swimmer fields follow as for every database stamped current: those
    // that swimmers have already are not added again.
    m_version->setVersion(VERSION::current());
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
