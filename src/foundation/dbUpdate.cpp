#include "foundation/dbUpdate.h"

#include "foundation/ClubIdentity.h"
#include "foundation/SwimEvents.h"
#include "foundation/VERSION.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ErrorResult.h"

#include <QFileInfo>
#include <QStorageInfo>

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

// Less room than this is a full disk: the engine's journal and its index
// of the journal need more.
constexpr qint64 FullDiskRoom = 1024 * 1024;
// How long the write-lock attempt waits for another program's lock.
constexpr int LockProbeMs = 200;

qint64 roomBeside(const QString &path)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() ? disk.bytesAvailable() : -1;
}

} // namespace

dbUpdate::dbUpdate(TableUpgrades upgrades) : m_upgrades(std::move(upgrades)) {}
dbUpdate::~dbUpdate() = default;

namespace {

// The caller said No before the database was brought up to date.
struct UpgradeDeclined
{
};

} // namespace

std::unique_ptr<Database> dbUpdate::openDB(OpenKey, const QString &path, bool &ok, const std::function<bool()> &mayGoOn,
                                          LockWait lockWait)
{
    ok = false;
    if (!m_version)
        m_version = std::make_unique<VERSION>();
    if (!m_swims)
        m_swims = std::make_unique<SwimEvents>();
    m_refusal.reset();
    m_notices.clear();
    bool opened = false;
    const auto opening = [&]() -> std::unique_ptr<Database> {
        auto db = std::make_unique<Database>();
        db->open(path);
        opened = true;
        tryWriteLock(*db, lockWait);
        bringUpToDate(*db, mayGoOn);
        ok = true;
        return db;
    };
    return ErrorResult::orElse(
        [&] { return ErrorResult::orElse<UpgradeDeclined>(opening, [](const UpgradeDeclined &) { return std::unique_ptr<Database>(); }); },
        [&](const std::exception &error) {
            m_refusal = refusalOf(error, opened, roomBeside(path));
            return std::unique_ptr<Database>();
        });
}

void dbUpdate::tryWriteLock(Database &db, LockWait lockWait)
{
    const int rc = db.tryWriteLock(lockWait == LockWait::Probe ? std::optional<int>(LockProbeMs) : std::nullopt);
    if (const DbError::Kind kind = DbError::kindOf(rc); kind == DbError::Kind::Busy || kind == DbError::Kind::Locked)
        throw DbError(DbError::CannotOpen, QStringLiteral("Could not open '%1': another program holds it locked for writing").arg(db.path()), rc);
}

dbUpdate::Refusal dbUpdate::refusalOf(const std::exception &error, bool opened, qint64 roomOnDisk)
{
    const auto *dbError = dynamic_cast<const DbError *>(&error);
    if (!dbError)
        return {Refusal::NotUpToDate, QString::fromUtf8(error.what())};
    const QString why = afterPath(dbError->message());
    switch (dbError->kind()) {
    case DbError::Kind::Busy:
    case DbError::Kind::Locked:
        return {Refusal::Locked, why};
    case DbError::Kind::NotADatabase:
        return {Refusal::NotADatabase, why};
    case DbError::Kind::Full:
        return {Refusal::DiskFull, why};
    case DbError::Kind::DiskIo:
        return {roomOnDisk >= 0 && roomOnDisk < FullDiskRoom ? Refusal::DiskFull : Refusal::Unreadable, why};
    case DbError::Kind::Damaged:
        return {Refusal::Damaged, why};
    // The file reads, but it or a journal another user's program left
    // beside it may not be written: nothing to restore.
    case DbError::Kind::ReadOnly:
        return {Refusal::NotWritable, QStringLiteral("you may not change it or its journal files beside it (ending -wal and -shm)")};
    default:
        break;
    }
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

void dbUpdate::bringUpToDate(Database &db, const std::function<bool()> &mayGoOn)
{
    // Another program's database is not written into.
    if (!db.hasTable(QStringLiteral("Kids")))
        throw DbError(DbError::UnrecognizedFormat, QStringLiteral("it holds no swimmers table"),
                      DbError::Kind::NotADatabase);
    if (mayGoOn && !mayGoOn())
        throw UpgradeDeclined{};
    Transaction upgrading(db);
    upgrade(db);
    upgrading.commit();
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
    run(m_upgrades.captions, db);
    // A database of an earlier release gets its identity now, before any
    // backup of it is taken.
    ClubIdentity::make(db);
    if (m_upgrades.squadNamesUnique)
        m_notices = m_upgrades.squadNamesUnique(db);
    // Values an earlier release or another program stored outside their
    // fields' kinds stay as they are, said once here.
    m_notices << db.valuesOutsideKinds();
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
