#include "platform/FileRemoval.h"

#include "support/DatabaseFileOpens.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void writeBytes(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// No library above the platform deletes the open database or a file beside
// it, however the path reaches it; any other file goes, and one already gone
// is no failure.
TEST(FileRemoval, NeverTheOpenDatabaseOrItsFiles)
{
    TestFolders folders;
    DatabaseFileOpens open;
    const QString database = QDir(open.folder()).filePath("Corvalin.mdb");
    QFile::link(open.folder(), folders.path("linked folder"));
    writeBytes(QDir(open.folder()).filePath("Corvalin.mdo"));
    open.opened();
    for (const QString &path : {database, database + "-wal", database + "-shm", QDir(open.folder()).filePath("Corvalin.mdo"),
                                folders.path("linked folder/Corvalin.mdb")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(FileRemoval::remove(path), path + " belongs to the open database and was not removed.");
    }
    for (const QString &path : {database, database + "-wal", database + "-shm"})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(open.opened(), QStringList());

    const QString other = folders.path("Gold.ini");
    writeBytes(other);
    EXPECT_EQ(FileRemoval::remove(other), "");
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(FileRemoval::remove(other), "");
}
