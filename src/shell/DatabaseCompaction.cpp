#include "shell/DatabaseCompaction.h"

#include "platform/ReplacingFile.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/DbError.h"
#include "platform/ErrorResult.h"
#include "platform/OnFailure.h"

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

// Looks for another program before anything is written, and keeps it out
// until the compacted file is in place.
void DatabaseCompaction::takeSoleHold()
{
    ErrorResult::orElse<DbError>([this] { m_db->holdAlone(); }, [](const DbError &error) {
        const int code = error.sqliteCode() & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            compactionFailed(QStringLiteral("another program has the database open; close it there and compact again"));
        throw;
    });
}

// The old file takes its second name while the program still holds it. Where
// the file system has no hard links, the compacted file, which holds the same
// rows, is copied instead: the database file itself is never read through a
// descriptor beside the engine's, whose closing would drop the engine's locks.
void DatabaseCompaction::keepOldFile(const QString &path, const QString &fresh, const QString &copy)
{
    QString why;
    bool noLinks = false;
    if (ReplacingFile::secondName(path, copy, &why, &noLinks))
        return;
    if (noLinks && ReplacingFile::copy(fresh, copy, &why))
        return;
    compactionFailed(QStringLiteral("could not keep %1 as %2: %3").arg(path, copy, why));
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
    {
        // On any failure the program works on with the database as it was kept.
        const OnFailure giveBack([this, &fresh] {
            DatabaseFile::removeWithJournals(fresh);
            m_db->letGo();
        });
        ErrorResult::orElse<DbError>([&] { m_db->execute(QStringLiteral("VACUUM INTO ?"), {fresh}); },
                                     [&](const DbError &error) { compactionFailed(compactedCopyFailure(fresh, error)); });
        reached(Step::CopyWritten);
        if (!DatabaseFile::removeWithJournals(copy))
            compactionFailed(QStringLiteral("could not replace the old copy %1").arg(copy));
        keepOldFile(path, fresh, copy);
        reached(Step::OldFileKept);
        // One rename replaces the old file by the compacted one.
        ErrorResult::orElse<DbError>([&] { DatabaseFile::putInPlace(fresh, path); }, [&](const DbError &error) {
            // Still a second name of the live file, it would change with it.
            if (oneFile(path, copy))
                QFile::remove(copy);
            compactionFailed(error.message());
        });
    }
    reached(Step::CopyInPlace);
    // Only now may other programs open the file: the compacted one.
    if (closeDatabase)
        closeDatabase();
    else
        m_db->close();
    m_db = nullptr;
    reached(Step::DatabaseClosed);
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
