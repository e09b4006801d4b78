#pragma once

#include <QString>

#include <functional>

class Database;

// Compacts the club database file: the one place that swaps the file under
// the program (DatabaseLife runs it). The database file exists at its path at
// every moment: the compacted file is written beside it while the database is
// still open, the old file is kept by a second name, and one rename puts the
// compacted file in place. Every file step goes through ReplacingFile's
// primitives (sync, secondName, putInPlace), so no fsync, link or rename of
// its own is added here.
class DatabaseCompaction
{
public:
    explicit DatabaseCompaction(Database &db) : m_db(&db) {}

    // Compacts the open database; the old file is kept as
    // DatabaseFile::compactionCopy (replacing an older one). Another program that holds the database is found before
    // anything is closed. closeDatabase closes it for the one who owns it (by
    // default it is closed here). A failure raises the reason and leaves the
    // original file at its path, open when the failure came before the close.
    void run(const std::function<void()> &closeDatabase = {});

    // The points between the steps of run(), where a test stops it as a
    // crash or a power cut would.
    enum class Step { CopyWritten, DatabaseClosed, OldFileKept, CopyInPlace };
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // The compacted file while it is being written beside the database.
    static QString workPath(const QString &databasePath);
    // What a compaction that did not finish leaves, tidied before the
    // database opens (only a running compaction writes them, and none runs
    // at start-up): its work file with its journals, a half-written copy of
    // the old file, and a copy that is still a second name of the database
    // itself, which becomes a file of its own.
    static void removeLeftovers(const QString &databasePath);

private:
    void takeSoleHold();
    void reached(Step step) const;

    Database *m_db;
    std::function<void(Step)> m_stepHook;
};
