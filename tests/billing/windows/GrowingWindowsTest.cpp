/*
 * Opens each of three billing windows on the one-family fixture and checks, through the shared
 * growth and access-key helpers, that the named grids and boxes widen with the window without
 * overlapping, and that no two buttons share an access key. windows() pairs each window's factory
 * with the widget names to check; each helper reports faults as strings, so an empty list passes.
 */
#include "OneFamilyFixture.h"

#include "billing/windows/BillFees.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/billdata.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"

namespace {

using GrowingBillingWindows = OneFamilyFixture;

// The suite's windows, each opened as a user finds it.
class GrowingBillingWindowsTable : public GrowingBillingWindows
{
protected:
    std::vector<GrowingWindow> windows()
    {
        return {
            {[this] {
                 auto window = std::make_unique<Paybills>();
                 window->setDB(db);
                 window->setprinters(*pages);
                 window->setParents(families);
                 return window;
             },
             {"grid", "txMessage"}},
            {openOn<BillFees>(db), {"SquadGrid", "squadlist"}},
            {[this] {
                 auto window = std::make_unique<billdata>();
                 window->setDB(db);
                 // billdata is keyed on Anna, the fixture's only swimmer, so its grid reads her
                 // rows.
                 window->setKey(anna, "Anna", "Smith");
                 return window;
             },
             {"grid"}},
        };
    }
};

TEST_F(GrowingBillingWindowsTable, GridsGrowWithTheWindowAndNothingOverlaps)
{
    EXPECT_EQ(growthFaults(windows()), QStringList());
}

TEST_F(GrowingBillingWindowsTable, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(windows()), QStringList());
}

} // namespace
