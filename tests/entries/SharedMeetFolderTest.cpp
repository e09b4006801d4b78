#include "EntryFilesFixture.h"

#include "entries/MeetEntryFiles.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Setupdata.h"
#include "meets/ExchangeFiles.h"
#include "meets/Meet.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "platform/db/Database.h"
#include "support/KilledAtStep.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <iterator>
#include <functional>
#include <map>

namespace {

using FolderFiles = std::map<QString, QByteArray>;

// What comes next in the folder after A's stopped save: a test of its own
// each (the steps of each are many), so that they run side by side.
const char *const NextInTheFolder[] = {"club B finalizes Summer", "club A finalizes Fall", "club B reads Summer",
                                       "club A reads Fall"};

// Two meets (Summer and Fall) in one folder, entered by two clubs (this
// database, A, and a copy of it that is another club, B).
class SharedMeetFolderTest : public EntryFilesFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        EntryFilesFixture::SetUp();
        saveMeet(summer, "Summer");
        saveMeet(fall, "Fall");
        ClubIdentity::of(db);
        db.copyTo(folders.path("clubB.mdb"));
        clubB.open(folders.path("clubB.mdb"));
        clubB.execute("UPDATE corvalin_club SET identity = 'club-b'");
    }

    void saveMeet(Meet &saved, const QString &name)
    {
        saved.setDB(&db);
        saved.setMeetname(name);
        saved.Addevent("F", 9, 10, 50, 1, 0, 0, false);
        saved.setFilename(meetFolder + name);
        ASSERT_TRUE(saved.saveMeet());
    }

    // Every file of the folder, the journal and temporary files included.
    FolderFiles everyFile() const
    {
        FolderFiles files;
        for (const QString &name : QDir(meetFolder).entryList(QDir::Files | QDir::Hidden))
            files[name] = readFile(meetFolder + name);
        return files;
    }

    // Reads the meet as the club of that database; what it said.
    QStringList readAs(Database &club, const QString &meetName)
    {
        ScriptedUi &ui = ScriptedUi::install();
        Meet read;
        read.setDB(&club);
        EXPECT_TRUE(read.readMeet(meetFolder + meetName + ".vs6"));
        return ui.messages();
    }

    Meet summer;
    Meet fall;
    Database clubB;
};

} // namespace

// Club A's finalize of Summer stopped at any step (a full disk, or a kill)
// leaves its journal in the folder. Whatever comes next in that folder (the
// other club's finalize, the other meet's, either one's reading of a meet)
// finishes it first: A's files are all old or all new, recorded as A's, no
// journal is written over, and nobody is told of a bad list.
TEST_P(SharedMeetFolderTest, ASaveStoppedInASharedFolderIsFinishedByWhatComesNext)
{
    const QStringList namesA = {"ABC.Ent", "cfile01.cl2", "CTABC.sd3"};
    MeetEntryFiles clubA(db, entries, summer, relays);
    ASSERT_TRUE(clubA.finalize(false, false)) << clubA.errors().join('\n').toStdString();
    ASSERT_EQ(clubA.written(), namesA);
    const FolderFiles before = everyFile();
    FolderFiles oldA;
    for (const QString &name : namesA)
        oldA[name] = before.at(name);
    // The next finalize of A sends the club under another name: every file changes.
    Setupdata().setTeamname("Corvalin Aquatics");
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    const auto finalizeA = [&](const ReplacingFile::StepHook &hook) {
        ReplacingFile::setStepHook(hook);
        const bool written = clubA.finalize(false, false);
        ReplacingFile::setStepHook(nullptr);
        return written;
    };
    int steps = 0;
    ASSERT_TRUE(finalizeA([&](ReplacingFile::Step, const QString &) { return ++steps, 0; }));
    FolderFiles newA;
    for (const QString &name : namesA)
        newA[name] = readFile(meetFolder + name);
    ASSERT_NE(newA, oldA);

    struct Next
    {
        const char *name;
        std::function<QStringList()> run; // what could not be done
    };
    const auto finalizeOf = [&](Database &club, Meet &meet) {
        MeetEntryFiles files(club, entries, meet, relays);
        files.finalize(false, false);
        return files.errors();
    };
    const std::vector<Next> nextInTheFolder{
        {NextInTheFolder[0], [&] { return finalizeOf(clubB, summer); }},
        {NextInTheFolder[1], [&] { return finalizeOf(db, fall); }},
        {NextInTheFolder[2], [&] { return readAs(clubB, "Summer"); }},
        {NextInTheFolder[3], [&] { return readAs(db, "Fall"); }},
    };
    const Next &next = nextInTheFolder.at(std::size_t(GetParam()));
    for (const bool kill : {false, true}) {
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE(QStringLiteral("%1 after A's %2 at step %3").arg(next.name, kill ? "kill" : "full disk").arg(stop).toStdString());
            restoreFolder(meetFolder, before);
            if (kill) {
                const auto killed = [&] {
                    finalizeA(endingAtStep(stop));
                    ::_exit(0);
                };
                EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
            } else {
                int step = 0;
                EXPECT_FALSE(finalizeA([&](ReplacingFile::Step, const QString &) { return ++step == stop ? ENOSPC : 0; }));
            }
            EXPECT_EQ(next.run(), QStringList());
            EXPECT_FALSE(QFile::exists(meetFolder + ReplacingFileSet::journalName()));
            EXPECT_EQ(readAs(db, "Summer"), QStringList());
            FolderFiles filesA;
            for (const QString &name : namesA)
                filesA[name] = readFile(meetFolder + name);
            EXPECT_TRUE(filesA == oldA || filesA == newA) << "A's files are all old or all new";
            const ExchangeFiles seenByA(meetFolder, EntryFileOwner::ofMeetFile("Summer.vs6", ClubIdentity::of(db)));
            for (const QString &name : namesA)
                EXPECT_EQ(seenByA.claimOn(name), EntryFileOwner::Claim::Own) << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNext, SharedMeetFolderTest, ::testing::Range(0, int(std::size(NextInTheFolder))),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return QString::fromLatin1(NextInTheFolder[info.param]).replace(' ', '_').toStdString();
                         });
