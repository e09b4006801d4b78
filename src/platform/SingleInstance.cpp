#include "platform/SingleInstance.h"

#include "platform/Folders.h"

#include <QDir>
#include <QLockFile>

SingleInstance::SingleInstance(const QString &lockFolder)
{
    const QString name = QStringLiteral("corvalin-pro.lock");
    if (lockFolder.isEmpty()) {
        m_path = Folders::writableProgramFile(name);
    } else {
        QDir().mkpath(lockFolder);
        m_path = Folders::join(lockFolder, name);
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    // Never expire a live lock by age; a dead owner is detected by its pid.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryLock()
{
    if (m_lock->isLocked())
        return true;
    return m_lock->tryLock(0);
}
