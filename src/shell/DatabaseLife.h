#pragma once

#include "foundation/dbUpdate.h"

#include <QString>

#include <functional>
#include <memory>

class Database;
class OpenWindows;

// The club database's life in the main window: it opens it at start-up and
// by Open database, makes it by Create database, compacts it (through
// DatabaseCompaction) and closes it, the windows that hold it closing with it
// (OpenWindows). Every transition that lets the database or the program go (Open,
// Create, Compact, Exit) asks inside, through mayLetGo, before anything is
// touched; a No changes nothing. After every transition that changed the
// database held (also one that failed half way) the window is told once
// (setChanged). Questions and messages go through Ui: no widget is made here.
class DatabaseLife
{
public:
    // What changed: a database opened (start-up, Open), made (Create), opened
    // again after a compaction, or none held any more.
    enum class Change { Opened, Created, Compacted, Closed };

    explicit DatabaseLife(TableUpgrades upgrades);
    ~DatabaseLife();
    DatabaseLife(const DatabaseLife &) = delete;
    DatabaseLife &operator=(const DatabaseLife &) = delete;

    // The database held; none when none is.
    Database *database() const { return m_db.get(); }
    // True while a database is held (dbOpen): a database Create made while
    // none was open is not held; it waits for Open database.
    bool isOpen() const { return m_db != nullptr; }

    // The program's open windows: asked before the database goes (mayLetGo),
    // and those that hold it closed with it.
    void setWindows(OpenWindows &windows) { m_openWindows = &windows; }
    // Asks every window open with unsaved work whether to drop it, each in
    // turn; on a No nothing closes and false is returned. Then the windows
    // that hold the database close. Also File > Exit and the title bar.
    bool mayLetGo();
    // Before Open or Create shows its file dialog: every window holding
    // unsaved work is asked as by mayLetGo (false on a No), a cell being
    // typed taken first; the windows that only hold the database stay until
    // it goes.
    bool mayDropWork();
    // What the main window does just before the database closes: its
    // objects let go of it, since a closed database is deleted.
    void setBeforeClose(std::function<void()> work) { m_beforeClose = std::move(work); }
    // What the main window does once the database held changed.
    void setChanged(std::function<void(Change)> work) { m_changed = std::move(work); }

    // Start-up: opens the database recorded, when a file is there and it
    // opens; else the user is told why a file that is there did not open,
    // and hint holds the status text.
    bool openAtStartup(const QString &recorded, QString &hint);
    // Open database: the chosen file is tried first (the user told why it
    // does not open: missing, locked, not a club database, ... the database
    // held named as staying open); the windows are asked before it is brought
    // up to date, so a No writes nothing into it; only then is the database
    // held closed.
    bool open(const QString &path);
    // Create database at path: the windows are asked first (false on a No);
    // the database held is closed first only when it is the file replaced
    // (else once the new one opened). The new one is held when one was open
    // before; else it is closed, none is held and it waits for Open database. Raises why it could not be made:
    // the database held stays open then, unless it was the file replaced.
    // What teamlist.dat held that made no squad goes into notes.
    bool create(const QString &path, QString *notes = nullptr);
    // Compacts the open database file and opens the compacted one, after
    // asking the windows (false on a No). On a failure the original stays
    // open (or opens again) and the reason is raised.
    bool compact();
    // Closes and deletes the database held, with the windows that hold it.
    void close();

private:
    std::unique_ptr<Database> openOrSay(const QString &path, const QString &afterward,
                                        const std::function<bool()> &mayGoOn = {},
                                        dbUpdate::LockWait lockWait = dbUpdate::LockWait::Probe);
    void take(std::unique_ptr<Database> db);
    void changed(Change change);

    dbUpdate m_update;
    std::unique_ptr<Database> m_db;
    OpenWindows *m_openWindows = nullptr;
    std::function<void()> m_beforeClose;
    std::function<void(Change)> m_changed;
};
