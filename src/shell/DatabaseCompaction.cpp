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

namespace {

[[noreturn]] void compactionFailed(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

// Why the engine could not copy or compact the file, in the user's words.
QString engineFailure(const QString &what, const QString &file, const DbError &error)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    switch (error.kind()) {
    case DbError::Kind::Full:
        return QStringLiteral("the disk is full: there is no room for %1 in %2").arg(what, folder);
    case DbError::Kind::CannotOpen:
    case DbError::Kind::ReadOnly:
        return QStringLiteral("you may not write in the folder %1, where %2 is made").arg(folder, what);
    default:
        return QStringLiteral("%1 could not be written in %2 (%3)").arg(what, folder, error.message());
    }
}

// What became of the copy kept of the file when the compaction failed: the
// file stands as it was, so the copy goes and frees its room, or is named.
QString copyDropped(const QString &copy)
{
    if (DatabaseFile::removeWithJournals(copy))
        return QStringLiteral("; the database stands as it was, and the copy made of it before was removed");
    const QFileInfo left(copy);
    return QStringLiteral("; the database stands as it was, and the copy made of it before stays as %1 (%2 MB): remove it to "
                          "free its room")
        .arg(QDir::toNativeSeparators(copy))
        .arg(double(left.size()) / (1024.0 * 1024.0), 0, 'f', 1);
}

} // namespace

void DatabaseCompaction::reached(Step step) const
{
    if (m_stepHook)
        m_stepHook(step);
}

// Looks for another program before anything is written, and keeps it out
// until the compaction is done.
void DatabaseCompaction::takeSoleHold()
{
    if (!m_db->holdAlone())
        compactionFailed(QStringLiteral("another program has the database open; close it there and compact again"));
}

// The engine copies the file under a temporary name beside the kept copy;
// once on the disk whole it replaces an older copy in one rename.
void DatabaseCompaction::keepOldFile(const QString &copy)
{
    removeLeftovers(m_db->path());
    const QString temporary = ReplacingFile::unusedTemporaryName(copy);
    const OnFailure removeTemporary([&temporary] { DatabaseFile::removeWithJournals(temporary); });
    ErrorResult::orElse<DbError>([&] { m_db->copyTo(temporary); },
                                 [&](const DbError &error) { compactionFailed(engineFailure(QStringLiteral("a copy of the database"), copy, error)); });
    QString why;
    if (!ReplacingFile::sync(temporary, &why) || !ReplacingFile::putInPlace(temporary, copy, &why))
        compactionFailed(QStringLiteral("could not keep the database as it was as %1: %2").arg(QDir::toNativeSeparators(copy), why));
}

void DatabaseCompaction::run(const std::function<void()> &closeDatabase)
{
    if (!m_db->isOpen())
        throw std::logic_error("DatabaseCompaction::run without an open database");
    const QString path = m_db->path();
    takeSoleHold();
    {
        // On any failure the program works on with the database as it was kept.
        const OnFailure giveBack([this] { m_db->letGo(); });
        const QString copy = DatabaseFile::compactionCopy(path);
        keepOldFile(copy);
        reached(Step::CopyKept);
        ErrorResult::orElse<DbError>([&] { m_db->compact(); }, [&](const DbError &error) {
            compactionFailed(engineFailure(QStringLiteral("the compacted database"), path, error) + copyDropped(copy));
        });
        reached(Step::Compacted);
    }
    // The shared journal comes back while the file is still held, so the
    // next connection finds it as every other program does.
    m_db->letGo();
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
    // A copy of the old file stopped before it took its name, with the
    // journals the engine kept of it (or those alone).
    const QString copy = DatabaseFile::compactionCopy(databasePath);
    const QDir folder = QFileInfo(copy).absoluteDir();
    QStringList started;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QString file = folder.filePath(name);
        for (const QString &journal : DatabaseFile::journals(QString()))
            if (file.endsWith(journal))
                file.chop(journal.size());
        if (ReplacingFile::isTemporaryOf(file, copy) && !started.contains(file))
            started << file;
    }
    for (const QString &file : started)
        DatabaseFile::removeWithJournals(file);
}
