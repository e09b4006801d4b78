#include "shell/windows/ColumnList.h"

#include <gtest/gtest.h>

// The family list wraps into three columns: a few families get the whole
// width, so a long name is not cut beside empty columns.
TEST(ColumnListTest, ColumnsInUseShareTheWidth)
{
    ColumnList list(3);
    list.resize(600, 200);
    list.show();
    list.addItems({"Vanderbilt-Worthington, Alexandra & Maximilian", "Li, Al"});
    const int whole = list.viewport()->width();
    EXPECT_EQ(list.gridSize().width(), whole);

    const int rows = list.viewport()->height() / list.gridSize().height();
    for (int i = 0; i < rows; ++i)
        list.addItem(QStringLiteral("Family %1").arg(i));
    EXPECT_EQ(list.gridSize().width(), list.viewport()->width() / 2);
    for (int i = 0; i < 3 * rows; ++i)
        list.addItem(QStringLiteral("More %1").arg(i));
    EXPECT_EQ(list.gridSize().width(), list.viewport()->width() / 3);

    list.clear();
    list.addItem("Li, Al");
    EXPECT_EQ(list.gridSize().width(), list.viewport()->width());
}
