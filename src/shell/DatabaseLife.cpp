#include "shell/DatabaseLife.h"

#include "platform/Folders.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "shell/DatabaseRefusal.h"
#include "shell/Dupes.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

DatabaseLife::DatabaseLife(TableUpgrades upgrades) : m_update(std::move(upgrades)) {}

DatabaseLife::~DatabaseLife() = default;

void DatabaseLife::holds(QWidget *window)
{
    m_windows.append(window);
}

bool DatabaseLife::mayLetGo()
{
    for (const QPointer<QWidget> &window : std::as_const(m_windows)) {
        if (window && window->isVisible() && !window->close())
            return false;
    }
    return true;
}

std::unique_ptr<Database> DatabaseLife::openAtStartup(const QString &recorded, QString &missing)
{
    const QString path = Folders::findPath(recorded);
    if (!QFileInfo(path).isFile() && !putBackAfterCompaction(path)) {
        missing = DatabaseRefusal::missing(path);
        return nullptr;
    }
    Dupes::removeLeftovers(path);
    return openOrSay(path, QString());
}

std::unique_ptr<Database> DatabaseLife::open(const QString &path)
{
    // The database open before stays open, and stays the one the next
    // start-up opens.
    return openOrSay(path, isOpen() ? QDir::toNativeSeparators(m_db->path()) + QStringLiteral(" stays open.") : QString());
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

// A compaction stopped halfway by an older version of the program could
// leave the database only as the compacted file or the pre-compaction copy.
bool DatabaseLife::putBackAfterCompaction(const QString &path)
{
    const QString copy = Dupes::leftCopy(path);
    if (copy.isEmpty())
        return false;
    const QString saved = QLocale::system().toString(QFileInfo(copy).lastModified(), QLocale::ShortFormat);
    if (!Ui::instance().question(QStringLiteral("The database ") + path + QStringLiteral(" is missing, but ") + copy +
                                     QStringLiteral(" beside it holds the whole database as it was on ") + saved +
                                     QStringLiteral(".") + u'\r' + QStringLiteral("Do you want to put it back?"),
                                 QStringLiteral("Database missing")))
        return false;
    Dupes::putBack(copy, path);
    return true;
}

void DatabaseLife::hold(std::unique_ptr<Database> db)
{
    drop();
    m_db = std::move(db);
}

void DatabaseLife::drop()
{
    if (!m_db)
        return;
    if (m_beforeDrop)
        m_beforeDrop();
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window.data();
    m_windows.clear();
    m_db->close();
    m_closed.push_back(std::move(m_db));
}
