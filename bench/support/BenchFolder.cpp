#include "BenchFolder.h"

#include "platform/Folders.h"

#include <QDir>

BenchFolder::BenchFolder(std::initializer_list<const char *> subfolders)
{
    // CORVALIN_BENCH_KEEP=1 keeps the folder, to look at what was printed.
    if (qEnvironmentVariableIntValue("CORVALIN_BENCH_KEEP") == 1) {
        m_dir.setAutoRemove(false);
        qInfo("Benchmark folder kept: %s", qPrintable(m_dir.path()));
    }
    Folders::setProgramFolder(m_dir.path());
    Folders::setConfigFolder(m_dir.path());
    Folders::setHomeFolder(m_dir.path());
    Folders::setDataFolder(m_dir.path());
    for (const char *subfolder : subfolders)
        QDir(m_dir.path()).mkpath(QString::fromLatin1(subfolder));
}
