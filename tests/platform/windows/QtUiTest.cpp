#include "platform/windows/QtUi.h"

#include <gtest/gtest.h>

TEST(QtUi, WindowsFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtUi::qtFilter("Record files|*.mdb"), QString("Record files (*.mdb)"));
    EXPECT_EQ(QtUi::qtFilter("Meets|*.vs6;*.vs4|All files|*.*"), QString("Meets (*.vs6 *.vs4);;All files (*.*)"));
    EXPECT_EQ(QtUi::qtFilter(""), QString(""));
}
