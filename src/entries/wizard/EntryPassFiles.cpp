#include "entries/wizard/EntryPassFiles.h"

#include "foundation/SizeLimitedFile.h"
#include "meets/MeetEntryFolder.h"
#include "platform/ReplacingFile.h"

#include <QDir>
#include <QFile>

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
    for (const KeptFolder &kept : m_kept) {
        const MeetEntryFolder now(kept.folder, kept.meet);
        for (const QString &path : now.ownFiles()) {
            if (!kept.files.contains(path) && !kept.unread.contains(path) && !QFile::remove(path))
                failed << QStringLiteral("Could not remove %1").arg(QDir::toNativeSeparators(path));
        }
        for (auto file = kept.files.cbegin(); file != kept.files.cend(); ++file) {
            QString error;
            if (!ReplacingFile::write(file.key(), file.value(), &error))
                failed << QStringLiteral("Could not put back %1: %2").arg(QDir::toNativeSeparators(file.key()), error);
        }
    }
    m_kept.clear();
    return failed;
}
