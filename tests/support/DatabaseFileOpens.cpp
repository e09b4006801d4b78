#include "support/DatabaseFileOpens.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

DatabaseFileOpens::DatabaseFileOpens()
{
    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("Corvalin.mdb"));
    m_db.create(path);
    m_db.execute(QStringLiteral("CREATE TABLE Kept (Name TEXT)"));
    m_db.execute(QStringLiteral("INSERT INTO Kept VALUES ('a')"));
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const QString &file : {path, path + "-wal", path + "-shm"}) {
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        m_names[inotify_add_watch(m_watch, QFile::encodeName(file).constData(), IN_OPEN)] = QFileInfo(file).fileName();
    }
}

DatabaseFileOpens::~DatabaseFileOpens()
{
    close(m_watch);
}

QStringList DatabaseFileOpens::opened()
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    while ((length = read(m_watch, buffer, sizeof buffer)) > 0) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            const QString name = m_names.value(event->wd);
            if ((event->mask & IN_OPEN) && !names.contains(name))
                names << name;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names;
}
