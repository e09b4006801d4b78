#include "EntryFilesFixture.h"

#include "entries/MeetEntryFiles.h"
#include "entries/SDIEntry.h"
#include "foundation/Setupdata.h"

#include <QDir>
#include <QFile>

TEST_F(EntryFilesFixture, FinalizeWritesThreeFilesAndCopiesTheSdifOnes)
{
    MeetEntryFiles files(db, entries, meet, relays);
    ASSERT_TRUE(files.finalize(false)) << files.errors().join('\n').toStdString();
    EXPECT_EQ(files.written(), QStringList({"ABC.Ent", "cfile01.cl2", "CTABC.sd3"}));
    for (const QString &name : files.written())
        EXPECT_TRUE(QFile::exists(meetFolder + name)) << name.toStdString();

    const QString drive = folders.path("stick");
    QDir().mkpath(drive);
    EXPECT_EQ(files.copyTo(drive), "");
    QFile copied(drive + "/CTABC.sd3");
    QFile original(meetFolder + "CTABC.sd3");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), original.readAll());
    EXPECT_TRUE(QFile::exists(drive + "/cfile01.cl2"));
    EXPECT_EQ(files.copyTo(drive), "");  // again: replaced
    EXPECT_TRUE(files.copyTo(folders.path("nowhere")).startsWith("Could not copy the entry files to "));

    // Initials that would leave the meet folder give names inside it.
    Setupdata().setTeamInitials("../X");
    ASSERT_TRUE(files.finalize(false));
    for (const QString &name : files.written())
        EXPECT_TRUE(QFile::exists(meetFolder + name) && !name.contains('/')) << name.toStdString();

    meet.setFilename(folders.path("gone/Summer"));
    EXPECT_FALSE(files.finalize(false));
    EXPECT_EQ(files.errors().size(), 3);
    EXPECT_TRUE(files.written().isEmpty());
}
