/*
 * Checks six entry windows against two window-wide rules. Their named lists and grids must grow
 * with the window without overlapping, and every button must have an access key of its own. The
 * base fixture creates squads Gold and Silver, one event and one swimmer, Ann, held in a
 * clsEntries. The table subclass pairs a factory for each window with the object names of the
 * controls expected to grow. Both tests pass that same list to growthFaults and accessKeyFaults
 * and expect an empty list of faults.
 */
#include "../EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/windows/EditConversions.h"
#include "entries/windows/PrintEntries.h"
#include "entries/windows/seedCards.h"
#include "entries/windows/chooseRelayOnly.h"
#include "entries/windows/viewEntries.h"
#include "entries/wizard/addEvents.h"
#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"

namespace {

class GrowingEntryWindows : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        // The squads come from this teamlist, so the squad lists of viewEntries, PrintEntries and
        // seedCards have rows to lay out.
        writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\n");
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
        addEvent("F", 0, 99, 100, 1);
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        // Ann is set on the meet with false, the flag RelayStepTest passes for its swimmer without
        // entries.
        swimmer->setMeet(meet, false);
        swimmer->setKid(addKid("Ann", "Lee", "F", QDate(2012, 5, 1)), since, ageDate);
        entries.setDB(db);
        entries.setMeet(meet);
        entries.add(std::move(swimmer));
    }

    ScriptedUi &ui = ScriptedUi::install();
    clsEntries entries;
};

// The suite's windows, each opened as a user finds it.
class GrowingEntryWindowsTable : public GrowingEntryWindows
{
protected:
    std::vector<GrowingWindow> windows()
    {
        // Each item is a factory that builds a fresh window on demand, paired with the object
        // names of that window's controls that must grow.
        return {
            {[this] {
                 auto window = std::make_unique<viewEntries>();
                 window->setDB(&db);
                 window->setMeet(meet);
                 return window;
             },
             {"lsSquads", "lsEvents", "lsEntries"}},
            {[this] {
                 auto window = std::make_unique<chooseRelayOnly>();
                 window->setEntries(entries);
                 return window;
             },
             {"lsNoEvents", "lsRelayOnly"}},
            {[] { return std::make_unique<EditConversions>(); }, {"tgrid"}},
            {[this] {
                 auto window = std::make_unique<addEvents>();
                 // addEvents is given the meet's first event, the one added in SetUp.
                 window->setEvents({meet.getEvent(1)});
                 return window;
             },
             {"evlist"}},
            {[this] {
                 auto window = std::make_unique<PrintEntries>();
                 window->setDB(db);
                 window->setMeet(meet);
                 return window;
             },
             {"lstSquads"}},
            {[this] {
                 auto window = std::make_unique<seedCards>();
                 window->setDB(db);
                 window->setMeet(meet);
                 return window;
             },
             {"lstSquads"}},
        };
    }
};

TEST_F(GrowingEntryWindowsTable, ListsAndGridsGrowWithTheWindowAndNothingOverlaps)
{
    // An empty list means every window passed. On failure the list itself is printed, naming each
    // fault.
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(GrowingEntryWindowsTable, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}

} // namespace
