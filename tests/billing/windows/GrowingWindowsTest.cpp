#include "roster/PrintoutFixture.h"

#include "billing/windows/BillFees.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/billdata.h"
#include "roster/Parents.h"
#include "support/windows/GrowthCheck.h"

namespace {

class GrowingBillingWindows : public PrintoutFixture
{
protected:
    GrowingBillingWindows()
    {
        smith = addFamily({.lname1 = "Smith", .frname1 = "John"});
        anna = addSwimmer(smith, {.nickname = "Anna"});
        families.setDB(db);
        families.openTable();
        families.find(smith);
    }

    qint32 smith = 0, anna = 0;
    Parents families;
};

TEST_F(GrowingBillingWindows, GridsGrowWithTheWindowAndNothingOverlaps)
{
    const std::vector<GrowingWindow> windows = {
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
             window->setKey(anna, "Anna", "Smith");
             return window;
         },
         {"grid"}},
    };
    EXPECT_EQ(growthFaults(windows), QStringList());
}

} // namespace
