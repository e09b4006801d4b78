#include "foundation/ReplacingFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

QString replacedTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

} // namespace

ReplacingFile::ReplacingFile(const QString &path)
    : m_target(replacedTarget(path)), m_temporary(m_target + temporaryMarker() + "XXXXXX")
{
}

bool ReplacingFile::open()
{
    clearStale();
    return m_temporary.open();
}

bool ReplacingFile::commit()
{
    if (!m_temporary.isOpen() || !m_temporary.flush() || ::fsync(m_temporary.handle()) != 0) {
        cancel();
        return false;
    }
    if (QFileInfo::exists(m_target))
        m_temporary.setPermissions(QFile::permissions(m_target));
    else
        m_temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    m_temporary.close();
    // rename() puts the new file in place in one step, over the old one.
    if (std::rename(QFile::encodeName(m_temporary.fileName()).constData(), QFile::encodeName(m_target).constData()) != 0) {
        cancel();
        return false;
    }
    m_temporary.setAutoRemove(false);
    return true;
}

void ReplacingFile::cancel()
{
    m_temporary.close();
    m_temporary.remove();
}

void ReplacingFile::clearStale() const
{
    const QFileInfo target(m_target);
    const QString prefix = target.fileName() + temporaryMarker();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-staleSeconds);
    const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix) && entry.lastModified().toUTC() < before)
            QFile::remove(entry.absoluteFilePath());
    }
}
