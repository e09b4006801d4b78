/*
 * Checks each history window, opened as a user finds it, for two things. Its lists and grids must
 * grow with the window without overlapping, and every button must have an access key of its own.
 * The fixture stores one swimmer with one yards swim and a Squads table with one squad, so each
 * list has a line. windows() pairs a maker for each window with the names of the widgets that must
 * grow.
 */
#include "history/HistoryDb.h"

#include "history/windows/EnterResults.h"
#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/editMeets.h"
#include "history/windows/fastSwims.h"
#include "history/windows/showMeets.h"
#include "history/windows/viewFastest.h"
#include "support/ScriptedUi.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"

namespace {

class GrowingHistoryWindows : public HistoryDb
{
protected:
    void SetUp() override
    {
        HistoryDb::SetUp();
        kid = addKid("Ann", "Lee");
        const qint32 meet = addMeet("Winter Classic", QDate(2024, 1, 20), 1);
        addSwim(kid, meet, 1, 50, 29.0f);
        // The Squads table is made here so that the squad lists of Improved and PrintTimes have a
        // line.
        db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
        db.execute("INSERT INTO Squads VALUES (4, 'Seniors')");
    }

    ScriptedUi &ui = ScriptedUi::install();
    qint32 kid = 0;
};

// The suite's windows, each opened as a user finds it.
class GrowingHistoryWindowsTable : public GrowingHistoryWindows
{
protected:
    std::vector<GrowingWindow> windows()
    {
        return {
            {[this] {
                 // EnterResults and showMeets need a swimmer as well as the database, so they are
                 // made by hand.
                 auto window = std::make_unique<EnterResults>();
                 window->setDB(db);
                 window->setKid(kid, "Ann Lee");
                 return window;
             },
             {"mtList", "meetTimes"}},
            {[this] {
                 auto window = std::make_unique<showMeets>();
                 window->setDB(db);
                 window->setKidkey(kid);
                 return window;
             },
             {"meetList", "meetTimes"}},
            {openOn<editMeets>(db), {"mtGrid"}},
            {openOn<Improved>(db), {"lsMeets", "lsSquads"}},
            {openOn<PrintTimes>(db), {"squadlist"}},
            {openOn<viewFastest>(db), {"grid"}},
            {openOn<fastSwims>(db), {"lsagrps"}},
        };
    }
};

TEST_F(GrowingHistoryWindowsTable, TimesGridsAndMeetListsGrowWithTheWindowAndNothingOverlaps)
{
    // An empty list of faults means every named widget grew and nothing overlapped.
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(GrowingHistoryWindowsTable, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}

} // namespace
