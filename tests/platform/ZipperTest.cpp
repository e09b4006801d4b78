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
    QString failure;
    const QByteArray zipped = Zipper::zipped("Corvalin.mdb", content, failure);
    ASSERT_EQ(failure, "");
    writeFile(folders.path("Corvalin.zip"), zipped);

    int error = 0;
    zip_t *archive = zip_open(folders.path("Corvalin.zip").toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(zip_get_num_entries(archive, 0), 1);
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "Corvalin.mdb");
    zip_stat_t st;
    zip_stat_index(archive, 0, 0, &st);
    ASSERT_EQ(st.size, static_cast<zip_uint64_t>(content.size()));
    QByteArray read(content.size(), '\0');
    zip_file_t *entry = zip_fopen_index(archive, 0, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(zip_fread(entry, read.data(), st.size), zip_int64_t(st.size));
    zip_fclose(entry);
    zip_close(archive);
    EXPECT_EQ(read, content);
}
