#include "EntryFilesFixture.h"

#include "entries/MeetEntryFiles.h"
#include "entries/SDIEntry.h"
#include "foundation/Setupdata.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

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
    // Again: the copies there are replaced only when the user says so, and a
    // failed copy leaves them whole.
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(drive + "/CTABC.sd3", "kept");
    ui.answerNo();
    ui.answerNo();
    EXPECT_EQ(files.copyTo(drive), "No entry file was copied to " + QDir::toNativeSeparators(drive) + ": the files there were kept.");
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), "kept");
    EXPECT_EQ(ui.questions(), QStringList({"CTABC.sd3 already exists.\nDo you want to replace it?",
                                           "cfile01.cl2 already exists.\nDo you want to replace it?"}));
    QFile::rename(meetFolder + "CTABC.sd3", meetFolder + "moved.sd3");
    QDir().mkpath(meetFolder + "CTABC.sd3");
    ui.answerYes();
    EXPECT_TRUE(files.copyTo(drive).startsWith("Could not copy the entry files to "));
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), "kept");
    QDir(meetFolder + "CTABC.sd3").removeRecursively();
    QFile::rename(meetFolder + "moved.sd3", meetFolder + "CTABC.sd3");
    ui.answerYes();
    ui.answerYes();
    EXPECT_EQ(files.copyTo(drive), "");
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), readFile(meetFolder + "CTABC.sd3"));
    Ui::install(nullptr);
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
