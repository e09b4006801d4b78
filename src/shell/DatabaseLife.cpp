#include "shell/DatabaseLife.h"

#include "platform/Folders.h"
#include "platform/OpenWindows.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "shell/DatabaseCreator.h"
#include "shell/DatabaseRefusal.h"
#include "shell/Dupes.h"

#include <QDir>
#include <QFileInfo>

DatabaseLife::DatabaseLife(TableUpgrades upgrades) : m_update(std::move(upgrades)) {}

DatabaseLife::~DatabaseLife() = default;

bool DatabaseLife::mayLetGo()
{
    return !m_openWindows || m_openWindows->mayLetGo();
}

bool DatabaseLife::openAtStartup(const QString &recorded, QString &hint)
{
    const QString path = Folders::findPath(recorded);
    if (!QFileInfo(path).isFile()) {
        hint = DatabaseRefusal::missing(path);
        return false;
    }
    Dupes::removeLeftovers(path);
    std::unique_ptr<Database> db = openOrSay(path, QString());
    if (!db) {
        hint = DatabaseRefusal::notOpened(path, m_update.refusal().value_or(dbUpdate::Refusal{}));
        return false;
    }
    take(std::move(db), State::Open);
    return true;
}

bool DatabaseLife::open(const QString &path)
{
    // The database open before stays open, and stays the one the next
    // start-up opens.
    std::unique_ptr<Database> db =
        openOrSay(path, isOpen() ? QDir::toNativeSeparators(m_db->path()) + QStringLiteral(" stays open.") : QString());
    // With no database held, a window opened meanwhile takes this one.
    if (!db || (m_db && !mayLetGo()))
        return false;
    // Also the database Create left held but not open for the commands: no
    // second connection to the same file stays behind.
    take(std::move(db), State::Open);
    return true;
}

void DatabaseLife::create(const QString &path, bool replacing)
{
    const bool wasOpen = isOpen();
    if (replacing)
        close();
    std::unique_ptr<Database> db = DatabaseCreator::create(path);
    // Made while no database was open, it waits for Open database.
    take(std::move(db), wasOpen ? State::Open : State::Created);
}

void DatabaseLife::compact()
{
    const QString path = m_db->path();
    Dupes dupes;
    dupes.setDB(*m_db);
    try {
        dupes.compact([this] { close(); });
    } catch (...) {
        // The original is at its path: the program works on with it.
        if (!m_db)
            take(openOrSay(path, QString()), State::Open);
        throw;
    }
    take(openOrSay(path, QString()), State::Open);
}

void DatabaseLife::take(std::unique_ptr<Database> db, State state)
{
    close();
    m_db = std::move(db);
    m_state = m_db ? state : State::None;
}

std::unique_ptr<Database> DatabaseLife::openOrSay(const QString &path, const QString &afterward)
{
    bool ok = false;
    std::unique_ptr<Database> db = m_update.openDB(path, ok);
    if (ok)
        return db;
    QString text = DatabaseRefusal::text(path, m_update.refusal().value_or(dbUpdate::Refusal{}));
    if (!afterward.isEmpty())
        text += u'\r' + afterward;
    Ui::instance().message(text, DatabaseRefusal::title());
    return nullptr;
}

void DatabaseLife::close()
{
    if (!m_db)
        return;
    if (m_beforeClose)
        m_beforeClose();
    if (m_openWindows)
        m_openWindows->closeHolders();
    // Deleted, not kept: every holder has let go of it (m_beforeClose).
    m_db.reset();
    m_state = State::None;
}
