#include "../ResultsFixture.h"

#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/ImportTimes.h"
#include "interchange/windows/UnmatchedSwmrs.h"

#include "roster/RosterTables.h"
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

TEST_F(GrowingImportWindows, ListsGrowWithTheWindowAndNothingOverlaps)
{
    const std::vector<GrowingWindow> windows = {
        {openOn<ImportMeet>(db), {"Dir1", "File1"}},
        {openOn<ImportTimes>(db), {"Teams"}},
        {[this] {
             auto dialog = std::make_unique<UnmatchedSwmrs>();
             dialog->setDB(db);
             dialog->setCollection({"O'Neil, Kate - ABC", "Smith, John Q - ABC"});
             return dialog;
         },
         {"unmatchedlist", "swmrlist"}},
    };
    EXPECT_EQ(growthFaults(windows), QStringList());
}

} // namespace
