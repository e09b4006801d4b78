#include "roster/PrintoutFixture.h"

#include "billing/windows/BillFees.h"
#include "platform/db/Currency.h"
#include "support/windows/CaptionCheck.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

class BillFeesTest : public PrintoutFixture
{
};

// The squad amounts needed a scroll bar at the window's first size.
TEST_F(BillFeesTest, TheSquadAmountsFitTheGridAsItFirstShows)
{
    db.execute("UPDATE SquadFees SET SqFeeAmt = ?", {QVariant::fromValue(Currency::fromUnits(1250))});
    BillFees window;
    window.setDB(db);
    window.show();
    keepScreenshot(window);
    auto *grid = window.findChild<QTableWidget *>("SquadGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->rowCount(), 0);
    EXPECT_EQ(grid->item(0, 1)->text(), "1250.00");
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    for (int column = 0; column < 2; ++column) {
        EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)) << column;
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(grid->item(row, column)->text())) << column;
    }
}

} // namespace
