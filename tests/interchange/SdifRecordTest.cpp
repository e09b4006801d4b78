#include "interchange/SdifRecord.h"

#include <gtest/gtest.h>

#include <cmath>

// A number column holds one number, padded with blanks; anything else is no
// number (NaN, which every reader names and skips), never its first digits.
// Whole and decimal columns alike take digits only, a decimal one point among
// them: a sign or an exponent is no number of either.
TEST(SdifRecord, ANumberColumnIsTheWholeNumberOrNone)
{
    const struct
    {
        const char *columns; // columns 1 to 4
        double value;        // as a decimal column
        double whole;        // as a whole-number column
    } cases[] = {{"  50", 50, 50},   {"50  ", 50, 50},   {"0100", 100, 100}, {" 2.5", 2.5, NAN}, {"    ", 0, 0},
                 {"50ab", NAN, NAN}, {"1 0 ", NAN, NAN}, {"x12 ", NAN, NAN}, {"nan ", NAN, NAN}, {"1e2 ", NAN, NAN},
                 {" +5 ", NAN, NAN}, {" -5 ", NAN, NAN}, {"1.2.", NAN, NAN}, {" .  ", NAN, NAN}, {"inf ", NAN, NAN},
                 {"50.0", 50, NAN}};
    const auto expect = [](double read, double value, const char *columns) {
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(read)) << columns << " read as " << read;
        else
            EXPECT_EQ(read, value) << columns;
    };
    for (const auto &c : cases) {
        const SdifRecord record(QString::fromLatin1(c.columns));
        expect(record.number(1, 4), c.value, c.columns);
        expect(record.whole(1, 4), c.whole, c.columns);
    }
}
