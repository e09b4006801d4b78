#include "shell/DatabaseLife.h"

#include "platform/Folders.h"
#include "platform/OpenWindows.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "shell/DatabaseCreator.h"
#include "shell/DatabaseRefusal.h"
#include "shell/DatabaseCompaction.h"
#include "platform/OnFailure.h"

#include <QDir>
#include <QFileInfo>

DatabaseLife::DatabaseLife(TableUpgrades upgrades) : m_update(std::move(upgrades)) {}

DatabaseLife::~DatabaseLife() = default;

bool DatabaseLife::mayLetGo()
{
    return !m_openWindows || m_openWindows->mayLetGo();
}

bool DatabaseLife::mayDropWork()
{
    return !m_openWindows || m_openWindows->mayDropWork();
}

bool DatabaseLife::openAtStartup(const QString &recorded, QString &hint)
{
    const QString path = Folders::findPath(recorded);
    if (!QFileInfo(path).isFile()) {
        hint = DatabaseRefusal::missing(path);
        return false;
    }
    DatabaseCompaction::removeLeftovers(path);
    std::unique_ptr<Database> db = openOrSay(path, QString());
    if (!db) {
        hint = DatabaseRefusal::notOpened(path, m_update.refusal().value_or(dbUpdate::Refusal{}));
        return false;
    }
    take(std::move(db));
    changed(Change::Opened);
    return true;
}

bool DatabaseLife::open(const QString &path)
{
    // The database open before stays open, and stays the one the next
    // start-up opens. With no database held, a window opened meanwhile takes
    // this one.
    std::unique_ptr<Database> db =
        openOrSay(path, isOpen() ? QDir::toNativeSeparators(m_db->path()) + QStringLiteral(" stays open.") : QString(),
                  [this] { return !m_db || mayLetGo(); });
    if (!db)
        return false;
    take(std::move(db));
    changed(Change::Opened);
    return true;
}

bool DatabaseLife::create(const QString &path, QString *notes)
{
    // With none held there is nothing to ask.
    if (m_db && !mayLetGo())
        return false;
    const bool wasOpen = isOpen();
    // A database elsewhere stays open until the new one is whole: a create
    // that fails leaves the user with it.
    if (m_db && QFileInfo(m_db->path()) == QFileInfo(path))
        close();
    std::unique_ptr<Database> db;
    {
        // A create that fails after the database was closed says so.
        const OnFailure toldClosed([this] {
            if (!m_db)
                changed(Change::Closed);
        });
        db = DatabaseCreator::create({}, path, notes);
    }
    // Made while no database was open, it waits for Open database: its
    // connection closes here, so nothing holds the file meanwhile.
    if (!wasOpen)
        return true;
    take(std::move(db));
    changed(Change::Created);
    return true;
}

bool DatabaseLife::compact()
{
    if (!mayLetGo())
        return false;
    const QString path = m_db->path();
    DatabaseCompaction compaction({}, *m_db);
    // The program itself let go of the file a moment ago: another program
    // writing meanwhile is waited for as any write waits.
    const auto reopen = [&](const QString &afterward) {
        return openOrSay(path, afterward, {}, dbUpdate::LockWait::AsLongAsAWrite);
    };
    {
        // The original is at its path: after a failure the program works on with it.
        const OnFailure reopenOriginal([&] {
            if (!m_db) {
                take(reopen(QStringLiteral("The database was not compacted: the file is as it was before.")));
                changed(m_db ? Change::Opened : Change::Closed);
            }
        });
        compaction.run([this] { close(); });
    }
    take(reopen(QStringLiteral("The database was compacted; the file as it was before is kept as ") +
                QDir::toNativeSeparators(DatabaseFile::compactionCopy(path)) + u'.'));
    changed(m_db ? Change::Compacted : Change::Closed);
    return true;
}

void DatabaseLife::take(std::unique_ptr<Database> db)
{
    close();
    m_db = std::move(db);
}

void DatabaseLife::changed(Change change)
{
    if (m_changed)
        m_changed(change);
}

std::unique_ptr<Database> DatabaseLife::openOrSay(const QString &path, const QString &afterward,
                                                 const std::function<bool()> &mayGoOn, dbUpdate::LockWait lockWait)
{
    bool ok = false;
    std::unique_ptr<Database> db = m_update.openDB({}, path, ok, mayGoOn, lockWait);
    if (ok) {
        // What the open found and left for the user to mend.
        for (const QString &notice : m_update.notices())
            Ui::instance().message(notice);
        return db;
    }
    // A No to the windows' questions: nothing to say.
    if (!m_update.refusal())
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
}
