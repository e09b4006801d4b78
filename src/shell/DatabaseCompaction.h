#pragma once

#include "platform/Passkey.h"

#include <QString>

#include <functional>

class Database;

// Compacts the club database file (DatabaseLife runs it). The file is never
// swapped under another program: the old file is copied whole, by the
// engine, to its kept name, and then compacted in place through the engine's
// own journal, so a program that has the file open (or waits on it) finds it
// whole before and after, and the kept copy is a file no other program has
// open. From the copy until the compaction is done the program's connection
// holds the file alone (Database::holdAlone), so no other program commits
// anything the copy would miss.
class DatabaseCompaction
{
public:
    // Compact database asks the windows first, closes the database for them
    // and opens the compacted file: only DatabaseLife (and the tests) can
    // make the key to make a compaction.
    class CompactionKey : public Passkey
    {
        friend class DatabaseLife;
        friend struct DatabaseCompactionTestAccess;
        CompactionKey() = default;
    };
    DatabaseCompaction(CompactionKey, Database &db) : m_db(&db) {}

    // Compacts the open database; the old file is kept as
    // DatabaseFile::compactionCopy (replacing an older one once it is whole).
    // Another program that has the database open is found before anything
    // is written. closeDatabase closes it for the one who owns it once the
    // compaction is done (by default it is closed here). A failure raises the
    // reason and leaves the original file open at its path.
    void run(const std::function<void()> &closeDatabase = {});

    // The points between the steps of run(), where a test stops it as a
    // crash or a power cut would.
    enum class Step { CopyKept, Compacted, DatabaseClosed };
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // What a compaction that did not finish leaves, tidied before the
    // database opens (only a running compaction writes it, and none runs at
    // start-up): a half-written copy of the old file.
    static void removeLeftovers(const QString &databasePath);

private:
    void takeSoleHold();
    void keepOldFile(const QString &copy);
    void reached(Step step) const;

    Database *m_db;
    std::function<void(Step)> m_stepHook;
};
