#include "EntryWizardFixture.h"

#include "entries/MeetEntryBuild.h"
#include "entries/wizard/EntryPassFiles.h"
#include "foundation/SizeLimitedFile.h"
#include "meets/MeetEntryFolder.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "support/KilledAtStep.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <map>

// A cancelled entry pass puts the meet's entry files back as one set: the
// squad files it rewrote, the relays file and the squad files it made.
namespace {

using FolderFiles = std::map<QString, QByteArray>;

class EntryPassFilesTest : public EntryWizardFixture
{
protected:
    void SetUp() override
    {
        EntryWizardFixture::SetUp();
        saveGoldEntry();
        before = filesIn(meetFolder);
        passWrites();
        afterPass = filesIn(meetFolder);
        ASSERT_EQ(afterPass.size(), before.size() + 1);
        for (const QString &name : {QString("Gold.ini"), QString("relays.ini")})
            ASSERT_NE(afterPass.at(name), before.at(name)) << name.toStdString();
    }

    // A pass of the wizard: Gold entered anew without Cal, the relay's time
    // changed and Silver entered for the first time.
    void passWrites()
    {
        std::vector<Swimmer *> fewer{&entries.getSwimmer(1)};
        ASSERT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, fewer), 1);
        writeFile(meetFolder + "relays.ini", readFile(meetFolder + "relays.ini").replace("150.5", "149.5"));
        saveSquadEntry("Silver", 2, dan);
    }

    // The folder as a reader sees it, and beside it what a put-back stopped
    // half way left: temporary files, the journal, files set aside.
    static FolderFiles filesIn(const QString &folder, QStringList *leftBehind = nullptr)
    {
        FolderFiles files;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (name.contains(ReplacingFile::temporaryMarker()) || name == ReplacingFileSet::journalName()
                || name.contains(".replaced")) {
                if (leftBehind)
                    *leftBehind << name;
                continue;
            }
            files[name] = readFile(folder + name);
        }
        return files;
    }

    // Keeps the files as they were before the pass, then lets the pass's
    // files stand and puts them back under the hook.
    QStringList putBack(const ReplacingFile::StepHook &hook)
    {
        restoreFolder(meetFolder, before);
        EntryPassFiles kept;
        kept.keep(MeetEntryBuild::folderOf(db, meet));
        restoreFolder(meetFolder, afterPass);
        ReplacingFile::setStepHook(hook);
        QStringList failed = kept.putBack();
        ReplacingFile::setStepHook(nullptr);
        return failed;
    }

    FolderFiles before;
    FolderFiles afterPass;
};

} // namespace

TEST_F(EntryPassFilesTest, APutBackStoppedAtAnyStepLeavesEveryFileAsBeforeOrAsThePassLeftIt)
{
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    int steps = 0;
    ASSERT_EQ(putBack([&](ReplacingFile::Step, const QString &) { ++steps; return 0; }), QStringList());
    QStringList leftBehind;
    EXPECT_TRUE(filesIn(meetFolder, &leftBehind) == before);
    EXPECT_EQ(leftBehind, QStringList()) << "Silver's file set aside is removed once the set is in place";
    // Gold and relays.ini made, synced and renamed, the journal too, and Silver's set aside.
    EXPECT_EQ(steps, 3 * 3 + 1);
    const int journalRenamed = 2 * 2 + 3;

    for (const bool kill : {false, true}) {
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE(QStringLiteral("%1 at step %2").arg(kill ? "kill" : "failure").arg(stop).toStdString());
            if (kill) {
                const auto killed = [&] {
                    putBack(endingAtStep(stop));
                    ::_exit(0);
                };
                EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
            } else {
                int step = 0;
                const QStringList failed = putBack([&](ReplacingFile::Step, const QString &) { return ++step == stop ? ENOSPC : 0; });
                ASSERT_EQ(failed.size(), 1);
                EXPECT_TRUE(failed[0].startsWith("Could not put back the entry files in " + QDir::toNativeSeparators(meetFolder)))
                    << failed[0].toStdString();
                EXPECT_TRUE(failed[0].contains("No space left on device")) << failed[0].toStdString();
                EXPECT_TRUE(failed[0].endsWith(stop > journalRenamed ? "They are put back when the meet is next read."
                                                                     : "The files there are as the entry left them."))
                    << failed[0].toStdString();
                if (stop <= journalRenamed) {
                    QStringList tidy;
                    filesIn(meetFolder, &tidy);
                    EXPECT_EQ(tidy, QStringList()) << "a failed put-back leaves nothing beside the files";
                }
            }
            Meet reread;
            reread.setDB(&db);
            EXPECT_TRUE(reread.readMeet(meetFolder + "Summer.vs6"));
            EXPECT_EQ(ui.messages(), QStringList());
            QStringList left;
            const FolderFiles after = filesIn(meetFolder, &left);
            EXPECT_TRUE(after == before || after == afterPass);
            EXPECT_EQ(after == before, stop > journalRenamed);
            EXPECT_FALSE(left.contains(ReplacingFileSet::journalName()));
        }
    }
}

// What the pass could not read when it began is never removed; a folder
// under a kept file's name stops the put-back before it changes anything.
TEST_F(EntryPassFilesTest, APutBackNeverRemovesWhatItCouldNotReadAndChangesNothingItCannotFinish)
{
    const QString bronze = SquadEntryFile::pathFor(meetFolder, "Bronze");
    restoreFolder(meetFolder, before);
    {
        QFile unread(bronze);
        ASSERT_TRUE(unread.open(QIODevice::WriteOnly));
        ASSERT_TRUE(unread.resize(SizeLimitedFile::largest + 1));
    }
    EntryPassFiles kept;
    kept.keep(MeetEntryBuild::folderOf(db, meet));
    passWrites();
    EXPECT_EQ(kept.putBack(), QStringList());
    EXPECT_EQ(QFileInfo(bronze).size(), SizeLimitedFile::largest + 1);
    QFile::remove(bronze);
    EXPECT_TRUE(filesIn(meetFolder) == before);

    kept.keep(MeetEntryBuild::folderOf(db, meet));
    passWrites();
    ASSERT_TRUE(QFile::remove(meetFolder + "relays.ini"));
    ASSERT_TRUE(QDir(meetFolder).mkdir("relays.ini"));
    const QStringList failed = kept.putBack();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0], "Could not put back the entry files in " + QDir::toNativeSeparators(meetFolder)
                             + ": a folder has the name relays.ini. The files there are as the entry left them.");
    FolderFiles pass = afterPass;
    pass.erase("relays.ini");
    EXPECT_TRUE(filesIn(meetFolder) == pass);
}
