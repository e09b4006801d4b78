#include "foundation/ClubIdentity.h"
#include "meets/Meet.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "platform/db/Database.h"
#include "support/KilledAtStep.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The meet "Summer" with an entry file and relays.ini, and a new meet of
// the same name to be saved over it, its entries set aside.
class MeetReplacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedUi::install();
        Meet old;
        old.setMeetname("Summer");
        old.Addevent("F", 0, 10, 50, 1, 0, 0, false);
        old.resetFilename("Summer");
        ASSERT_TRUE(old.saveMeet());
        folder = old.getPath();
        writeFile(folder + "Gold.ini", goldEntries);
        writeFile(folder + "relays.ini", relayTeams);
        writeFile(folder + "cfile01.cl2", finalized);
        oldMeet = readFile(folder + "Summer.vs6");
        fresh.setMeetname("New summer");
        fresh.resetFilename("Summer");
    }
    void TearDown() override { ReplacingFile::setStepHook({}); }

    bool replace()
    {
        QString said;
        return MeetFilesSave::save(fresh, std::nullopt, {}, said, true);
    }
    void expectOld()
    {
        EXPECT_EQ(readFile(folder + "Summer.vs6"), oldMeet);
        EXPECT_EQ(readFile(folder + "Gold.ini"), goldEntries);
        EXPECT_EQ(readFile(folder + "relays.ini"), relayTeams);
        EXPECT_EQ(readFile(folder + "cfile01.cl2"), finalized);
        EXPECT_EQ(QDir(folder).entryList({"*.replaced*"}, QDir::Files), QStringList());
    }
    void expectNew()
    {
        Meet read;
        ASSERT_TRUE(read.readMeet(folder + "Summer.vs6"));
        EXPECT_EQ(read.Meetname(), "New summer");
        EXPECT_EQ(QDir(folder).entryList({"*.ini"}, QDir::Files), QStringList());
        EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), goldEntries);
        EXPECT_EQ(readFile(folder + "relays.ini.replaced"), relayTeams);
        // The entry finalized for meet software goes with it.
        EXPECT_FALSE(QFile::exists(folder + "cfile01.cl2"));
        EXPECT_EQ(readFile(folder + "cfile01.cl2.replaced"), finalized);
    }
    // Ends the process at the step for the file whose name ends so.
    static void killAt(ReplacingFile::Step stop, const QString &ending)
    {
        ReplacingFile::setStepHook([stop, ending](ReplacingFile::Step step, const QString &target) {
            if (step == stop && target.endsWith(ending))
                ::_exit(KilledAtStep);
            return 0;
        });
    }

    // Entry files of an earlier version: they name no meet.
    const QByteArray goldEntries = "[Meet]\r\nName=Summer\r\nEntryCount= 0\r\n";
    const QByteArray relayTeams = "[Meet]\r\nRelays= 0\r\n";
    const QByteArray finalized = QByteArray("A0").leftJustified(160, ' ') + "\r\n";
    TestFolders folders;
    QString folder;
    QByteArray oldMeet;
    Meet fresh;
};

} // namespace

TEST_F(MeetReplacementTest, AFailedSaveLeavesTheOldMeetAndItsEntries)
{
    ReplacingFile::setStepHook([](ReplacingFile::Step step, const QString &target) {
        return step == ReplacingFile::Step::Sync && target.endsWith("Summer.vs6") ? ENOSPC : 0;
    });
    EXPECT_FALSE(replace());
    ReplacingFile::setStepHook({});
    expectOld();
    EXPECT_TRUE(replace());
    expectNew();
}

// Stopped before the list of renames is in place, nothing has changed; after
// it, the next reading of the meet puts every file in place.
TEST_F(MeetReplacementTest, AKilledReplacementIsAllOrNothing)
{
    const auto killed = [this](ReplacingFile::Step step, const QString &file) {
        killAt(step, file);
        replace();
        ::_exit(0);
    };
    EXPECT_EXIT(killed(ReplacingFile::Step::Rename, ReplacingFileSet::journalName()), testing::ExitedWithCode(KilledAtStep), "");
    Meet read;
    read.readMeet(folder + "Summer.vs6");
    expectOld();

    EXPECT_EXIT(killed(ReplacingFile::Step::Rename, "Summer.vs6"), testing::ExitedWithCode(KilledAtStep), "");
    EXPECT_TRUE(QFile::exists(folder + "Gold.ini.replaced"));
    EXPECT_EQ(readFile(folder + "Summer.vs6"), oldMeet);
    expectNew();
}

// Only the replaced meet's own entry files go: settings files and another
// meet's entry in the same folder stay byte for byte.
TEST_F(MeetReplacementTest, OnlyTheReplacedMeetsEntryFilesAreSetAside)
{
    const std::vector<std::pair<QString, QByteArray>> others = {
        {"Valin6.ini", "[Team]\r\nInitials=ABC\r\n[Meet]\r\nMeetfile=Summer.vs6\r\n"},
        {"Ledra6.ini", "[Directory]\r\nDatabase=Corvalin.mdb\r\n"},
        {"Winter.vs6", "[Meet]\r\nMeetname=Winter\r\n"},
        {"Gold~0a1b2c3d.ini", "[Meet]\r\nName=Winter\r\nMeetFile=Winter.vs6\r\nEntryCount= 0\r\n"},
        {"relays~0a1b2c3d.ini", "[Meet]\r\nRelays= 0\r\nMeetFile=Winter.vs6\r\n"},
    };
    for (const auto &[name, bytes] : others)
        writeFile(folder + name, bytes);
    ASSERT_TRUE(replace());
    EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), goldEntries);
    EXPECT_EQ(readFile(folder + "relays.ini.replaced"), relayTeams);
    for (const auto &[name, bytes] : others)
        EXPECT_EQ(readFile(folder + name), bytes) << name.toStdString();
    EXPECT_EQ(QDir(folder).entryList({"*.replaced*"}, QDir::Files), QStringList({"cfile01.cl2.replaced", "Gold.ini.replaced", "relays.ini.replaced"}));
}

// A meet replaced from one club's database sets aside only that club's
// entry of it: another club's entry of the same meet in a shared folder
// stays, and is named. A database without an identity (opened read-only
// before it had one) is no club: another club's files are never its own.
TEST_F(MeetReplacementTest, OnlyThisClubsEntryOfTheReplacedMeetIsSetAside)
{
    Database clubB;
    clubB.create(folders.path("clubB.mdb"));
    const QString identityB = ClubIdentity::of(clubB);
    const QByteArray otherClubs = "[Meet]\r\nName=Summer\r\nMeetFile=summer.VS6\r\nClub=club-a\r\nEntryCount= 0\r\n";
    const QByteArray own = "[Meet]\r\nName=Summer\r\nMeetFile=Summer.vs6\r\nClub=" + identityB.toLatin1() + "\r\nEntryCount= 0\r\n";
    writeFile(folder + "Silver.ini", otherClubs);
    writeFile(folder + "Bronze.ini", own);

    // The cfile01.cl2 no record names may be the other club's: it is nobody's
    // while that club's entry is beside it.
    QStringList named;
    EXPECT_EQ(MeetFilesSave::entryFilesIn(folder, "SUMMER.vs6", identityB, &named),
              QStringList({folder + "Bronze.ini", folder + "Gold.ini", folder + "relays.ini"}));
    EXPECT_EQ(named, QStringList({"Silver.ini: it is another club's entry (another club database)"}));
    // No identity: only the files that name no club.
    EXPECT_EQ(MeetFilesSave::entryFilesIn(folder, "Summer.vs6", QString()),
              QStringList({folder + "Gold.ini", folder + "relays.ini"}));
    {
        Database unnamed;
        unnamed.create(folders.path("unnamed.mdb"));
        unnamed.close();
        unnamed.open(folders.path("unnamed.mdb"), Database::OpenMode::ReadOnly);
        EXPECT_EQ(ClubIdentity::of(unnamed), QString());
    }

    fresh.setDB(&clubB);
    ASSERT_TRUE(replace());
    EXPECT_EQ(readFile(folder + "Silver.ini"), otherClubs);
    EXPECT_EQ(readFile(folder + "Bronze.ini.replaced"), own);
    EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), goldEntries);
}
