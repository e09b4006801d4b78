#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a second copy of the program from starting: the first copy holds a
// lock file in the user's runtime folder until it ends. A lock left by a
// process that died is taken over.
class SingleInstance
{
public:
    // lockFolder empty: the user's runtime folder.
    explicit SingleInstance(const QString &lockFolder = QString());
    ~SingleInstance();

    // True when this copy now holds the lock (or already did).
    bool tryLock();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
