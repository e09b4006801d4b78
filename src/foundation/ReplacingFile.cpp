#include "foundation/ReplacingFile.h"

#include "foundation/ReplacingFileSet.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

QString replacedTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

ReplacingFile::StepHook &stepHook()
{
    static ReplacingFile::StepHook hook;
    return hook;
}

// The error a test injects before the step, 0 when none.
int injectedError(ReplacingFile::Step step, const QString &target)
{
    return stepHook() ? stepHook()(step, target) : 0;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

ReplacingFile::ReplacingFile(const QString &path)
    : m_target(replacedTarget(path)), m_temporary(m_target + temporaryMarker() + "XXXXXX")
{
}

void ReplacingFile::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool ReplacingFile::open()
{
    clearStale();
    if (const int error = injectedError(Step::Create, m_target)) {
        m_error = systemReason(error);
        return false;
    }
    if (!m_temporary.open()) {
        m_error = m_temporary.errorString();
        return false;
    }
    m_temporaryName = m_temporary.fileName();
    return true;
}

bool ReplacingFile::keep()
{
    if (!m_temporary.isOpen()) {
        m_error = QStringLiteral("the file is not open");
        return false;
    }
    // A full disk shows at the latest here, when the data must reach it. Qt
    // names a failed write "Unknown error": the system's reason is errno's.
    errno = 0;
    if (!m_temporary.flush() || m_temporary.error() != QFileDevice::NoError) {
        const int code = errno;
        failed(code != 0 ? systemReason(code) : m_temporary.errorString());
        return false;
    }
    if (const int error = injectedError(Step::Sync, m_target)) {
        failed(systemReason(error));
        return false;
    }
    if (::fsync(m_temporary.handle()) != 0) {
        failed(systemReason(errno));
        return false;
    }
    if (QFileInfo::exists(m_target))
        m_temporary.setPermissions(QFile::permissions(m_target));
    else
        m_temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    m_temporary.close();
    m_temporary.setAutoRemove(false);
    return true;
}

bool ReplacingFile::commit()
{
    if (!keep())
        return false;
    if (ReplacingFileSet *set = ReplacingFileSet::collecting(m_target)) {
        if (set->add(m_temporaryName, m_target, &m_error))
            return true;
        QFile::remove(m_temporaryName);
        return false;
    }
    if (!putInPlace(m_temporaryName, m_target, &m_error)) {
        QFile::remove(m_temporaryName);
        return false;
    }
    return true;
}

bool ReplacingFile::putInPlace(const QString &temporary, const QString &target, QString *error)
{
    // rename() puts the new file in place in one step, over the old one.
    int failure = injectedError(Step::Rename, target);
    if (failure == 0 && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        failure = errno;
    if (failure != 0) {
        if (error)
            *error = systemReason(failure);
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ReplacingFile::cancel()
{
    m_temporary.close();
    m_temporary.remove();
}

void ReplacingFile::failed(const QString &reason)
{
    m_error = reason;
    cancel();
    QFile::remove(m_temporaryName);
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
