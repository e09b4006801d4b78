#pragma once

#include "platform/Passkey.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Database;
class DatabaseLife;
class SwimEvents;
class VERSION;

// The upgrades of tables that higher subsystems own. The program gives them
// to the opener, so the foundation does not depend on those subsystems; an
// upgrade left empty is skipped.
struct TableUpgrades
{
    std::function<void(Database &)> relays62To63;
    std::function<void(Database &)> swimmers60To62;
    std::function<void(Database &)> swimmers66To67;
    // Adds the swimmer fields of both upgrades that a database stamped
    // current lacks.
    std::function<void(Database &)> swimmersMissingFields;
    // The words the club's fields are named by (an older file lacks them).
    std::function<void(Database &)> captions;
    // Holds squad names different in any letter case (an older file may
    // hold "Gold" and "GOLD"); what it cannot hold yet, in the user's words.
    std::function<QStringList(Database &)> squadNamesUnique;
};

// Opens club databases and brings an older layout up to date by the stamp
// in table Version: none (the oldest layout), "6.2" or "6.3" run their
// upgrades in a fixed order and end stamped "6.7"; any other stamp is left
// alone. A database stamped current gets the swimmer fields it lacks (an
// older release wrote the stamp first and could be stopped before the
// fields). Then the swims get Place and Points when they lack them, and the
// foreign field of every relation an index where it has none, and the
// fields the captions the file lacks.
//
// All of it, stamp included, is one transaction: an upgrade that fails or
// is killed half way leaves the file as it was, to be upgraded whole by the
// next open.
class dbUpdate
{
public:
    explicit dbUpdate(TableUpgrades upgrades = {});
    ~dbUpdate();

    // Why the last open failed.
    struct Refusal
    {
        enum Reason { Missing, NotADatabase, Damaged, Locked, NotWritable, NotUpToDate, DiskFull, Unreadable };
        Reason reason = Damaged;
        // The engine's or the layer's words, without the path.
        QString detail;
    };

    // Why the last openDB failed; none after one that succeeded.
    const std::optional<Refusal> &refusal() const { return m_refusal; }
    // What the last openDB that succeeded found and left as it was for the
    // user to mend, in the user's words.
    const QStringList &notices() const { return m_notices; }
    // The refusal an error raised while opening stands for; roomOnDisk is
    // what the disk of the file's folder has free. Only the engine's finding
    // of damage is damage: a read or write the system refused is a full
    // disk when the disk has no room, else a file that could not be read.
    static Refusal refusalOf(const std::exception &error, bool opened, qint64 roomOnDisk);

    // The club database is opened by DatabaseLife alone (start-up, Open,
    // after a compaction), which asks the windows and holds it: only it (and
    // the tests) can make the key to open one.
    class OpenKey : public Passkey
    {
        friend class DatabaseLife;
        friend struct dbUpdateTestAccess;
        OpenKey() = default;
    };

    // The open, up-to-date database with ok True; on any failure (missing,
    // read-only, locked, damaged or foreign file, one without the club's
    // swimmer table, a Version table without a stamp, an upgrade the layout
    // refuses) no database and ok False, and refusal() says why. Nothing is
    // shown: the caller tells the user. mayGoOn, when given, is asked once
    // the file is found to be a club database that opens and before anything
    // is written into it: false gives no database, ok False and no refusal.
    // lockWait: how long the open waits for another program's write lock
    // before it says the file is locked. A probe is brief; a database the
    // program just closed and opens again (after a compaction) waits as long
    // as any write does, so a program writing meanwhile does not leave the
    // user without it.
    enum class LockWait { Probe, AsLongAsAWrite };
    std::unique_ptr<Database> openDB(OpenKey, const QString &path, bool &ok, const std::function<bool()> &mayGoOn = {},
                                     LockWait lockWait = LockWait::Probe);

private:
    // Another program that holds the file locked for writing lets it be
    // read, and every write then waits and fails: a brief write lock, undone,
    // finds it now.
    static void tryWriteLock(Database &db, LockWait lockWait);

    void bringUpToDate(Database &db, const std::function<bool()> &mayGoOn);
    void upgrade(Database &db);
    void upgradeFrom62(Database &db);
    void upgradeFrom63();
    void upgradeUnstamped(Database &db);

    static void run(const std::function<void(Database &)> &upgrade, Database &db);

    TableUpgrades m_upgrades;
    std::unique_ptr<VERSION> m_version;
    std::unique_ptr<SwimEvents> m_swims;
    std::optional<Refusal> m_refusal;
    QStringList m_notices;
};
