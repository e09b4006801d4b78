#include "platform/Zipper.h"
#include "support/TestFolders.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <zip.h>

TEST(Zipper, ZipsOneFileThatReadsBackWhole)
{
    TestFolders folders;
    QByteArray content(100000, 'x');
    content[500] = '\0';
    writeFile(folders.path("Corvalin.mdb"), content);
    ASSERT_EQ(Zipper::zipFile(folders.path("Corvalin.mdb"), folders.path("Corvalin.zip")), "");

    int error = 0;
    zip_t *archive = zip_open(folders.path("Corvalin.zip").toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(zip_get_num_entries(archive, 0), 1);
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "Corvalin.mdb");
    zip_stat_t st;
    zip_stat_index(archive, 0, 0, &st);
    EXPECT_EQ(st.size, static_cast<zip_uint64_t>(content.size()));
    zip_close(archive);
}

TEST(Zipper, FailuresSayWhy)
{
    TestFolders folders;
    EXPECT_EQ(Zipper::zipFile(folders.path("missing.mdb"), folders.path("a.zip")), folders.path("missing.mdb") + " is missing");
    EXPECT_FALSE(QFileInfo::exists(folders.path("a.zip")));
    writeFile(folders.path("db.mdb"), "data");
    // The system's reason after libzip's words, not a bare number.
    EXPECT_TRUE(Zipper::zipFile(folders.path("db.mdb"), folders.path("no/such/folder/a.zip")).endsWith(": No such file or directory"));
    EXPECT_TRUE(Zipper::zipFile(folders.path("db.mdb"), folders.path("db.mdb/a.zip")).endsWith(": Not a directory"));
}
