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

// Wider whole-number columns: the largest whole a swim's field can hold,
// one past it, and blanks other than spaces around the digits.
TEST(SdifRecord, AWideWholeColumnKeepsItsRangeAndBlanks)
{
    const struct
    {
        const char *columns; // columns 1 to 12
        double whole;
    } cases[] = {{" 2147483647 ", 2147483647.0}, {"2147483648  ", NAN},  {"  999999999 ", 999999999.0},
                 {"0000000012  ", 12},           {"\t50         ", 50}, {"  5\t        ", 5},
                 {"            ", 0},            {"  12  3     ", NAN}};
    for (const auto &c : cases) {
        const double read = SdifRecord(QString::fromLatin1(c.columns)).whole(1, 12);
        if (std::isnan(c.whole))
            EXPECT_TRUE(std::isnan(read)) << c.columns << " read as " << read;
        else
            EXPECT_EQ(read, c.whole) << c.columns;
    }
}
