#pragma once

#include "foundation/dbUpdate.h"

#include <QString>

#include <functional>
#include <memory>

class Database;
class OpenWindows;

// The club database's life in the main window: it opens it at start-up and
// by Open database, makes it by Create database, compacts it and closes it,
// the windows that hold it closing with it (OpenWindows). Every way the
// database or the program goes (Exit, the title bar, Open, Create, Compact)
// first calls mayLetGo, which asks every window about its unsaved work.
class DatabaseLife
{
public:
    // None: no database. Created: Create database made one, which the
    // commands leave alone until Open database. Open: the commands work on it.
    enum class State { None, Created, Open };

    explicit DatabaseLife(TableUpgrades upgrades);
    ~DatabaseLife();
    DatabaseLife(const DatabaseLife &) = delete;
    DatabaseLife &operator=(const DatabaseLife &) = delete;

    State state() const { return m_state; }
    // The database held, created or open; none in State::None.
    Database *database() const { return m_db.get(); }
    // True while the commands work on the database held (dbOpen).
    bool isOpen() const { return m_state == State::Open; }

    // The program's open windows: asked before the database goes (mayLetGo),
    // and those that hold it closed with it.
    void setWindows(OpenWindows &windows) { m_openWindows = &windows; }
    // Asks every window open with unsaved work whether to drop it, each in
    // turn; on a No nothing closes and false is returned. Then the windows
    // that hold the database close.
    bool mayLetGo();
    // What the main window does just before the database closes: its
    // objects let go of it, since a closed database is deleted.
    void setBeforeClose(std::function<void()> work) { m_beforeClose = std::move(work); }

    // Start-up: opens the database recorded, when a file is there and it
    // opens; else the user is told why a file that is there did not open,
    // and hint holds the status text.
    bool openAtStartup(const QString &recorded, QString &hint);
    // Open database: tries the file first (the user told why it does not
    // open, the database held named as staying open), then, when one is
    // held, asks the windows (mayLetGo); only then is the database held
    // closed and the new one open.
    bool open(const QString &path);
    // Create database at path: the database held is closed when replacing
    // (or when the new one opened), the new one is held, open for the
    // commands when one was open before. Raises why it could not be made
    // (State::None then when the old one was already closed).
    void create(const QString &path, bool replacing);
    // Compacts the open database file and opens the compacted one; on a
    // failure the original stays open (or opens again) and the reason is
    // raised. The windows were asked first (mayLetGo).
    void compact();
    // Closes and deletes the database held, with the windows that hold it.
    void close();

private:
    std::unique_ptr<Database> openOrSay(const QString &path, const QString &afterward);
    void take(std::unique_ptr<Database> db, State state);

    dbUpdate m_update;
    std::unique_ptr<Database> m_db;
    State m_state = State::None;
    OpenWindows *m_openWindows = nullptr;
    std::function<void()> m_beforeClose;
};
