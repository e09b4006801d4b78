#include "shell/DatabaseCompaction.h"

#include "platform/ReplacingFile.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <sqlite3.h>

#include <sys/stat.h>

namespace {

[[noreturn]] void compactionFailed(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

// Why the engine could not write the compacted copy, in the user's words.
QString compactedCopyFailure(const QString &fresh, const DbError &error)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(fresh).absolutePath());
    switch (error.sqliteCode() & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full: there is no room for a compacted copy in %1").arg(folder);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("you may not write in the folder %1, where the compacted copy is made").arg(folder);
    default:
        return QStringLiteral("the compacted copy could not be written in %1 (%2)").arg(folder, error.message());
    }
}

// True when the two names are one file (a hard link).
bool oneFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The copy kept as a second name of the database it was taken from, when the
// compacted file never took its place: later edits of the database would
// change "the file as it was before". It becomes a file of its own.
void keepCopyApart(const QString &databasePath, const QString &copy)
{
    if (oneFile(databasePath, copy) && !ReplacingFile::copy(databasePath, copy))
        QFile::remove(copy);
}

} // namespace

QString DatabaseCompaction::workPath(const QString &databasePath)
{
    return databasePath + QStringLiteral(".compact");
}

void DatabaseCompaction::reached(Step step) const
{
    if (m_stepHook)
        m_stepHook(step);
}

// Looks for another program before anything is closed: the engine leaves its
// shared journal only when no other connection holds the file, so the switch
// fails while another program has the database open, and nothing changes.
void DatabaseCompaction::takeSoleHold()
{
    m_db->checkpoint(); // lets go of every pending read
    try {
        m_db->scalar(QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (const DbError &error) {
        const int code = error.sqliteCode() & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            compactionFailed(QStringLiteral("another program has the database open; close it there and compact again"));
        throw;
    }
}

void DatabaseCompaction::run(const std::function<void()> &closeDatabase)
{
    if (!m_db->isOpen())
        throw std::logic_error("DatabaseCompaction::run without an open database");
    const QString path = m_db->path();
    const QString fresh = workPath(path);
    const QString copy = DatabaseFile::compactionCopy(path);
    if (!DatabaseFile::removeWithJournals(fresh))
        compactionFailed(QStringLiteral("could not remove the old work file %1").arg(fresh));

    // The compacted file is written while the original is still open and whole.
    takeSoleHold();
    QString why;
    try {
        try {
            m_db->execute(QStringLiteral("VACUUM INTO ?"), {fresh});
        } catch (const DbError &error) {
            compactionFailed(compactedCopyFailure(fresh, error));
        }
        if (!ReplacingFile::sync(fresh, &why))
            compactionFailed(QStringLiteral("could not write %1 to the disk: %2").arg(fresh, why));
    } catch (...) {
        DatabaseFile::removeWithJournals(fresh);
        // The program works on with the database as it was kept.
        m_db->scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
        throw;
    }
    reached(Step::CopyWritten);
    if (closeDatabase)
        closeDatabase();
    else
        m_db->close();
    m_db = nullptr;
    reached(Step::DatabaseClosed);

    // A journal there now belongs to a program that opened the database
    // meanwhile, and would be read into the compacted file.
    if (QFileInfo::exists(path + QStringLiteral("-wal")) || QFileInfo::exists(path + QStringLiteral("-journal"))) {
        DatabaseFile::removeWithJournals(fresh);
        compactionFailed(QStringLiteral("another program has the database open; close it there and compact again"));
    }
    if (!DatabaseFile::removeWithJournals(copy)) {
        DatabaseFile::removeWithJournals(fresh);
        compactionFailed(QStringLiteral("could not replace the old copy %1").arg(copy));
    }
    if (!ReplacingFile::secondName(path, copy, &why)) {
        DatabaseFile::removeWithJournals(fresh);
        compactionFailed(QStringLiteral("could not keep %1 as %2: %3").arg(path, copy, why));
    }
    reached(Step::OldFileKept);
    QFile::remove(path + QStringLiteral("-shm"));
    // One rename replaces the old file by the compacted one.
    if (!ReplacingFile::putInPlace(fresh, path, &why)) {
        DatabaseFile::removeWithJournals(fresh);
        keepCopyApart(path, copy);
        compactionFailed(QStringLiteral("could not move the compacted file to %1: %2").arg(path, why));
    }
    reached(Step::CopyInPlace);
    DatabaseFile::removeWithJournals(fresh);
}

void DatabaseCompaction::removeLeftovers(const QString &databasePath)
{
    if (!QFileInfo(databasePath).isFile())
        return;
    DatabaseFile::removeWithJournals(workPath(databasePath));
    // A copy of the old file stopped before it took its name.
    ReplacingFile::removeTemporariesOf(DatabaseFile::compactionCopy(databasePath));
    keepCopyApart(databasePath, DatabaseFile::compactionCopy(databasePath));
}
