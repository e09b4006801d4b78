#pragma once

#include <QString>

#include <functional>

class Database;

// Compacts the club database file: the one place that swaps the file under
// the program (DatabaseLife runs it). The database file exists at its path at
// every moment: the compacted file is written beside it while the database is
// still open, the old file is kept by a second name, and one rename puts the
// compacted file in place. From the copy until the compacted file is in
// place the program's connection holds the file alone (Database::holdAlone),
// so no other program commits anything the copy would miss. Every file step
// goes through ReplacingFile's and DatabaseFile's primitives, so no fsync,
// link, rename or journal name of its own is added here.
class DatabaseCompaction
{
public:
    explicit DatabaseCompaction(Database &db) : m_db(&db) {}

    // Compacts the open database; the old file is kept as
    // DatabaseFile::compactionCopy (replacing an older one). Another program
    // that has the database open is found before anything is written.
    // closeDatabase closes it for the one who owns it once the compacted file
    // is in place (by default it is closed here). A failure raises the reason
    // and leaves the original file open at its path.
    void run(const std::function<void()> &closeDatabase = {});

    // The points between the steps of run(), where a test stops it as a
    // crash or a power cut would.
    enum class Step { CopyWritten, OldFileKept, CopyInPlace, DatabaseClosed };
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
    void keepOldFile(const QString &path, const QString &fresh, const QString &copy);
    void reached(Step step) const;

    Database *m_db;
    std::function<void(Step)> m_stepHook;
};
