/*
 * Checks that the meet import, times import and unmatched-swimmers windows let their lists grow
 * with the window without overlap, and give every button its own access key. The fixture writes a
 * two-squad team list and builds the roster tables from it before any window is opened on db.
 */
#include "../ResultsFixture.h"

#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/ImportTimes.h"
#include "interchange/windows/UnmatchedSwmrs.h"

#include "roster/RosterTables.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"

namespace {

class GrowingImportWindows : public ResultsFixture
{
protected:
    void SetUp() override
    {
        ResultsFixture::SetUp();
        writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\n");
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    }
};

// The suite's windows, each opened as a user finds it.
class GrowingImportWindowsTable : public GrowingImportWindows
{
protected:
    // Each entry pairs a function that opens a window with the names of the controls expected to
    // grow with it.
    std::vector<GrowingWindow> windows()
    {
        return {
            {openOn<ImportMeet>(db), {"Dir1", "File1"}},
            {openOn<ImportTimes>(db), {"Teams"}},
            {[this] {
                 // The unmatched dialog is given two entries, so its lists hold lines while it is
                 // checked.
                 auto dialog = std::make_unique<UnmatchedSwmrs>();
                 dialog->setDB(db);
                 dialog->setCollection({"O'Neil, Kate - ABC", "Smith, John Q - ABC"});
                 return dialog;
             },
             {"unmatchedlist", "swmrlist"}},
        };
    }
};

TEST_F(GrowingImportWindowsTable, ListsGrowWithTheWindowAndNothingOverlaps)
{
    // The helper returns one text per fault found, so an empty list passes and a failure prints
    // each fault.
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(GrowingImportWindowsTable, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}

} // namespace
