#include "entries/wizard/EntryPassFiles.h"
#include "platform/FileRemoval.h"

#include "foundation/SizeLimitedFile.h"
#include "meets/MeetEntryFolder.h"
#include "meets/MeetFilesSave.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

void EntryPassFiles::keep(const MeetEntryFolder &folder)
{
    if (std::any_of(m_kept.begin(), m_kept.end(), [&](const KeptFolder &kept) {
            return kept.folder == folder.folder() && kept.meet.meetFile() == folder.meet().meetFile() &&
                   kept.meet.club() == folder.meet().club();
        }))
        return;
    KeptFolder kept{folder.folder(), folder.meet(), {}, {}};
    for (const QString &path : folder.ownFiles()) {
        SizeLimitedFile file(path);
        if (file.open())
            kept.files.insert(path, file.readAll());
        else
            kept.unread << path;
    }
    m_kept.push_back(kept);
}

QStringList EntryPassFiles::putBack()
{
    QStringList failed;
    for (const KeptFolder &kept : m_kept)
        failed += putBackFolder(kept);
    m_kept.clear();
    return failed;
}

// The folder's files go back as one set: a kill or a full disk leaves every
// one as the pass left it or, once the meet is read again, every one as it
// was. The files the pass made are set aside with the others and removed
// once the set is in place.
QStringList EntryPassFiles::putBackFolder(const KeptFolder &kept)
{
    const QString failed = QStringLiteral("Could not put back the entry files in %1: ").arg(QDir::toNativeSeparators(kept.folder));
    const QString unchanged = QStringLiteral(". The files there are as the entry left them.");
    // A folder under a file's name would stop the set half way through its renames.
    for (auto file = kept.files.cbegin(); file != kept.files.cend(); ++file)
        if (QFileInfo(file.key()).isDir())
            return {failed + QStringLiteral("a folder has the name %1").arg(QFileInfo(file.key()).fileName()) + unchanged};
    // Another save left in the folder goes first: what stands there now is read after it.
    if (QString error; !MeetFilesSave::finishPending(QDir(kept.folder).absoluteFilePath(kept.meet.meetFile()), kept.meet.club(), &error))
        return {failed + QStringLiteral("an earlier save there could not be finished: ") + error + unchanged};
    ReplacingFileSet set(kept.folder);
    QStringList made;
    const MeetEntryFolder now(kept.folder, kept.meet);
    for (const QString &path : now.ownFiles()) {
        if (kept.files.contains(path) || kept.unread.contains(path))
            continue;
        const QString aside = ReplacingFileSet::asideName(path);
        QString error;
        if (!set.setAside(path, &error))
            return {failed + error + unchanged};
        made << aside;
    }
    for (auto file = kept.files.cbegin(); file != kept.files.cend(); ++file) {
        QString error;
        if (!ReplacingFile::write(file.key(), file.value(), &error, &set))
            return {failed + QStringLiteral("%1 (%2)").arg(error, QFileInfo(file.key()).fileName()) + unchanged};
    }
    if (!set.commit())
        return {failed + set.errorString()
                + (set.pending() ? QStringLiteral(". They are put back when the meet is next read.") : unchanged)};
    QStringList notRemoved;
    for (const QString &path : made) {
        if (const QString stays = FileRemoval::remove(path); !stays.isEmpty())
            notRemoved << stays;
    }
    return notRemoved;
}
