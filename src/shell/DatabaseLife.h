#pragma once

#include "foundation/dbUpdate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Database;

// The club database's life in the main window: opened at start-up, by Open
// database and by Create database, closed before another takes its place,
// and the modeless windows that hold it. Every way the database or the
// program goes (Exit, the title bar, Open, Create, compaction) first calls
// mayLetGo, the one place that asks about the windows' unsaved work.
class DatabaseLife
{
public:
    explicit DatabaseLife(TableUpgrades upgrades);
    ~DatabaseLife();
    DatabaseLife(const DatabaseLife &) = delete;
    DatabaseLife &operator=(const DatabaseLife &) = delete;

    // The database held: also one Create database made while the commands
    // still wait for Open database.
    Database *database() const { return m_db.get(); }
    // True while the commands work on the database held (dbOpen).
    bool isOpen() const { return m_open && m_db; }
    void setOpen(bool open) { m_open = open; }

    // A modeless window that holds the database: asked before it goes, and
    // closed with it.
    void holds(QWidget *window);
    // Closes each window that holds the database as the user would, so that
    // each saves or asks about what it holds; false when one stays open at
    // the user's word, and then nothing else may close.
    bool mayLetGo();
    // What the main window does just before the database closes.
    void setBeforeDrop(std::function<void()> work) { m_beforeDrop = std::move(work); }

    // The database recorded for start-up, when a file is there (or a
    // compaction left it beside) and it opens; else none, the user told why
    // a file that is there did not open; missing then holds the status text
    // of a start-up that found no file.
    std::unique_ptr<Database> openAtStartup(const QString &recorded, QString &missing);
    // The database at path, or none and the user told why; the database held
    // before is named as staying open.
    std::unique_ptr<Database> open(const QString &path);
    // Keeps a database in use, closing the one held before.
    void hold(std::unique_ptr<Database> db);
    // Closes the database held and the windows that hold it; objects still
    // pointing at it find it closed rather than gone.
    void drop();

private:
    std::unique_ptr<Database> openOrSay(const QString &path, const QString &afterward);
    static bool putBackAfterCompaction(const QString &path);

    dbUpdate m_update;
    std::unique_ptr<Database> m_db;
    // Closed databases stay until the program ends: objects may still point at them.
    std::vector<std::unique_ptr<Database>> m_closed;
    QList<QPointer<QWidget>> m_windows;
    std::function<void()> m_beforeDrop;
    bool m_open = false;
};
