#include "interchange/SdifRecord.h"

#include <gtest/gtest.h>

#include <cmath>

// A number column holds one number, padded with blanks; anything else is no
// number (NaN, which every reader names and skips), never its first digits.
TEST(SdifRecord, ANumberColumnIsTheWholeNumberOrNone)
{
    const struct
    {
        const char *columns; // columns 1 to 4
        double value;
    } cases[] = {{"  50", 50}, {"50  ", 50}, {"0100", 100}, {" 2.5", 2.5}, {"    ", 0}, {"50ab", NAN}, {"1 0 ", NAN},
                 {"x12 ", NAN}, {"nan ", NAN}};
    for (const auto &c : cases) {
        const double value = SdifRecord(QString::fromLatin1(c.columns)).number(1, 4);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value)) << c.columns << " read as " << value;
        else
            EXPECT_EQ(value, c.value) << c.columns;
    }
}
