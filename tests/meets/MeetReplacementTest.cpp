#include "meets/Meet.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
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
        writeFile(folder + "Gold.ini", "gold entries");
        writeFile(folder + "relays.ini", "relay teams");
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
        EXPECT_EQ(readFile(folder + "Gold.ini"), "gold entries");
        EXPECT_EQ(readFile(folder + "relays.ini"), "relay teams");
        EXPECT_EQ(QDir(folder).entryList({"*.replaced*"}, QDir::Files), QStringList());
    }
    void expectNew()
    {
        Meet read;
        ASSERT_TRUE(read.readMeet(folder + "Summer.vs6"));
        EXPECT_EQ(read.Meetname(), "New summer");
        EXPECT_EQ(QDir(folder).entryList({"*.ini"}, QDir::Files), QStringList());
        EXPECT_EQ(readFile(folder + "Gold.ini.replaced"), "gold entries");
        EXPECT_EQ(readFile(folder + "relays.ini.replaced"), "relay teams");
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
