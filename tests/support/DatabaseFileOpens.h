#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

// A data folder holding an open club database (Corvalin.mdb with its -wal and
// -shm files), and which of those three files this process opened since the
// last look (Linux inotify's IN_OPEN). Closing any descriptor of them would
// drop the connection's locks, so nothing but SQLite may open them.
class DatabaseFileOpens
{
public:
    DatabaseFileOpens();
    ~DatabaseFileOpens();
    DatabaseFileOpens(const DatabaseFileOpens &) = delete;
    DatabaseFileOpens &operator=(const DatabaseFileOpens &) = delete;

    QString folder() const { return m_folder.path(); }
    // The names of the files opened since the last call.
    QStringList opened();

private:
    QTemporaryDir m_folder;
    Database m_db;
    int m_watch = -1;
    QHash<int, QString> m_names;
};
