#include "BenchFolder.h"

#include "platform/Folders.h"

#include <QDir>

BenchFolder::BenchFolder(std::initializer_list<const char *> subfolders)
{
    Folders::setProgramFolder(m_dir.path());
    Folders::setConfigFolder(m_dir.path());
    Folders::setHomeFolder(m_dir.path());
    for (const char *subfolder : subfolders)
        QDir(m_dir.path()).mkpath(QString::fromLatin1(subfolder));
}
