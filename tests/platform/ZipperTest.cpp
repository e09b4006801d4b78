#include "platform/Zipper.h"
#include "support/TestFolders.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <zip.h>

TEST(Zipper, ZipsEachFileThatReadsBackWhole)
{
    TestFolders folders;
    QByteArray content(100000, 'x');
    content[500] = '\0';
    QString failure;
    const QByteArray zipped = Zipper::zipped({{"Corvalin.mdb", content}, {"Valin6.ini", "[Team]\r\nName=Sharks\r\n"}}, failure);
    ASSERT_EQ(failure, "");
    writeFile(folders.path("Corvalin.zip"), zipped);

    int error = 0;
    zip_t *archive = zip_open(folders.path("Corvalin.zip").toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(zip_get_num_entries(archive, 0), 2);
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "Corvalin.mdb");
    EXPECT_STREQ(zip_get_name(archive, 1, 0), "Valin6.ini");
    zip_stat_t st;
    zip_stat_index(archive, 0, 0, &st);
    ASSERT_EQ(st.size, static_cast<zip_uint64_t>(content.size()));
    QByteArray read(content.size(), '\0');
    zip_file_t *entry = zip_fopen_index(archive, 0, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(zip_fread(entry, read.data(), st.size), zip_int64_t(st.size));
    zip_fclose(entry);
    EXPECT_EQ(read, content);
    char settings[32] = {};
    zip_file_t *second = zip_fopen_index(archive, 1, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(zip_fread(second, settings, sizeof settings), 21);
    zip_fclose(second);
    zip_close(archive);
    EXPECT_STREQ(settings, "[Team]\r\nName=Sharks\r\n");
}
