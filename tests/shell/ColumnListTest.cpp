#include "shell/windows/ColumnList.h"

#include <QFontMetrics>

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

// A row stands as tall as the glyphs of an accented capital and a tail:
// MÜLLER read MULLER when the accent was cut at the row's top.
TEST(ColumnListTest, ARowHoldsTheAccentsOfCapitalsWhole)
{
    ColumnList list(3);
    list.resize(600, 200);
    list.show();
    list.addItems({QStringLiteral("M\u00DCLLER, \u00C5sa & J\u00F6rg"), "Li, Al"});
    const QFontMetrics metrics(list.font());
    const QRect glyphs = metrics.boundingRect(QStringLiteral("\u00C5\u00C9\u00DC \u00C7gjpqy"));
    EXPECT_GE(list.gridSize().height(), glyphs.height());
    EXPECT_GE(list.gridSize().height(), list.sizeHintForRow(0));
    const QRect entry = list.visualItemRect(list.item(0));
    EXPECT_GE(entry.height(), glyphs.height());
}
