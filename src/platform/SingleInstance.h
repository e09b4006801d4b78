#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a second copy of the program from starting: the first copy holds a
// lock file until it ends, in the program's data folder (which names the club
// database in Ledra6.ini and holds the meets), so every copy working on them
// finds it whatever runtime folder its session has. A lock left by a process
// that died is taken over.
class SingleInstance
{
public:
    // lockFolder empty: the program's data folder (Folders::writableProgramFile).
    explicit SingleInstance(const QString &lockFolder = QString());
    ~SingleInstance();

    // True when this copy now holds the lock (or already did).
    bool tryLock();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
