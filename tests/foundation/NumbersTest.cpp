#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "support/CurrencyTestAccess.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

TEST(Numbers, WholeNumbersRoundHalfToEvenAndNeverOverflow)
{
    struct Case { double value; qint16 integer; qint32 longValue; };
    const Case cases[] = {
        {12.5, 12, 12},
        {13.5, 14, 14},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.49999, 0, 0},
        {99999, 32767, 99999},
        {-99999, -32768, -99999},
        {1e300, 32767, 2147483647},
        {-DBL_MAX, -32768, -2147483647 - 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Numbers::toInteger(c.value), c.integer) << c.value;
        EXPECT_EQ(Numbers::toLong(c.value), c.longValue) << c.value;
    }
}

// Reading stopped at the first character that was not a digit: "1,250.00"
// posted 1.00, "12,50" 12.00, and 99999999999 printed over the running total.
// A whole number typed in a box is the whole text or nothing: never the
// digits at its start, never a rounded fraction, never beyond its range.
TEST(Numbers, ATypedWholeNumberIsTheWholeTextOrNothing)
{
    const struct {
        const char *typed;
        std::optional<qint32> read;
    } cases[] = {{" 12 ", 12}, {"-3", -3}, {"0", 0}, {"999", 999}, {"1000", std::nullopt}, {"-4", std::nullopt},
                 {"12abc", std::nullopt}, {"2.5", std::nullopt}, {"", std::nullopt}, {"+5", std::nullopt},
                 {"1 2", std::nullopt}, {"99999999999", std::nullopt}, {"\u0661\u0662", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::typedWhole(QString::fromUtf8(c.typed), -3, 999), c.read) << c.typed;
}

TEST(Numbers, TheAmountReaderTakesWholeAmountsInCentsAndNamesWhatItRefuses)
{
    struct Case { const char *text; const char *cents; const char *refusal; };
    const Case cases[] = {
        {"35.555", "35.56", ""},       {"50.005", "50.01", ""},      {"-50.005", "-50.01", ""},
        {"0.285", "0.29", ""},         {" 12.5 ", "12.50", ""},      {"", "0.00", ""},
        {"1,250.00", "1250.00", ""},   {"-1,250", "-1250.00", ""},   {"+.5", "0.50", ""},
        {"999,999.99", "999999.99", ""}, {"-999999.994", "-999999.99", ""}, {"12.", "12.00", ""},
        {"12,50", nullptr, "\"12,50\" is not an amount of money such as 1,250.00 or 12.50"},
        {"12.5abc", nullptr, "\"12.5abc\" is not an amount of money such as 1,250.00 or 12.50"},
        {"1 0", nullptr, "\"1 0\" is not an amount of money such as 1,250.00 or 12.50"},
        {"1,2500", nullptr, "\"1,2500\" is not an amount of money such as 1,250.00 or 12.50"},
        {"1e3", nullptr, "\"1e3\" is not an amount of money such as 1,250.00 or 12.50"},
        {"$5", nullptr, "\"$5\" is not an amount of money such as 1,250.00 or 12.50"},
        {".", nullptr, "\".\" is not an amount of money such as 1,250.00 or 12.50"},
        {"999999.995", nullptr, "\"999999.995\" is beyond 999,999.99, the largest amount the program takes"},
        {"-1,000,000", nullptr, "\"-1,000,000\" is beyond 999,999.99, the largest amount the program takes"},
        {"99999999999999999999999", nullptr, "\"99999999999999999999999\" is beyond 999,999.99, the largest amount the program takes"},
        // Zeros before the digits or after the decimals make no amount larger.
        {"12.50000000000000000000000000000000", "12.50", ""}, {"0000000000000000000000012.5", "12.50", ""},
        {"-0.001", "0.00", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Currency> amount = Numbers::amountValue(c.text);
        EXPECT_EQ(amount ? amount->toString(2) : QString(), QString(c.cents ? c.cents : ""));
        EXPECT_EQ(Numbers::amountRefusal(c.text), QString(c.refusal));
    }
    // Whether the text held more than cents, for a file's reader to note.
    struct Rounding { const char *text; bool rounded; };
    for (const Rounding &r : {Rounding{"-3.333333", true}, Rounding{"0.0049999", true}, Rounding{"10.000000", false},
                              Rounding{"12.5", false}, Rounding{"1e3", false}}) {
        bool rounded = !r.rounded;
        Numbers::amountValue(r.text, Numbers::AmountSign::Either, &rounded);
        EXPECT_EQ(rounded, r.rounded) << r.text;
    }
    EXPECT_EQ(Numbers::str(*CurrencyTestAccess::fromString("12345.67")), " 12345.67");
    EXPECT_EQ(Numbers::str(*CurrencyTestAccess::fromString("-0.5")), "-.5");
    EXPECT_EQ(Numbers::str(Currency::fromUnits(2)), " 2");
}

// A fixed fee of -0.01 was stored, and a price typed "-1" charged a family
// for every swim it did not enter.
TEST(Numbers, PricesAndFeesAreNeverBelowZero)
{
    constexpr auto price = Numbers::AmountSign::NotBelowZero;
    EXPECT_FALSE(Numbers::amountValue("-0.01", price).has_value());
    EXPECT_EQ(Numbers::amountRefusal("-0.01", price), "\"-0.01\" is below zero, and a price or fee is 0.00 or more");
    EXPECT_EQ(Numbers::amountRefusal("-abc", price), "\"-abc\" is not an amount of money such as 1,250.00 or 12.50");
    for (const char *taken : {"0", "-0", "+2.50", "", "999,999.99"})
        EXPECT_TRUE(Numbers::amountValue(taken, price).has_value()) << taken;
    EXPECT_EQ(Numbers::amountValue("-0.01")->toString(2), "-0.01");
}

TEST(Numbers, StrWritesTheLeadingBlank)
{
    EXPECT_EQ(Numbers::str(10), " 10");
    EXPECT_EQ(Numbers::str(0), " 0");
    EXPECT_EQ(Numbers::str(-3), "-3");
    struct Case { float value; const char *expected; };
    const Case singles[] = {
        {1.5f, " 1.5"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {4000.f, " 4000"},
        {2.f, " 2"},
        {1.1f, " 1.1"},
        {0.0001f, " .0001"},
        {0.00001f, " 1E-05"},
        {1234567.f, " 1234567"},
        {12345678.f, " 1.234568E+07"},
        {0.f, " 0"},
    };
    for (const Case &c : singles)
        EXPECT_EQ(Numbers::str(c.value), QString(c.expected)) << c.value;
    EXPECT_EQ(Numbers::str(123456789012345.0), " 123456789012345");
    EXPECT_EQ(Numbers::str(1e15), " 1E+15");
    EXPECT_EQ(Numbers::str(1.1), " 1.1");
}

TEST(FormatMask, MasksOfThePrintouts)
{
    struct Case { double value; const char *mask; const char *expected; };
    const Case cases[] = {
        {5.32, "00.00", "05.32"},
        {0, "00.00", "00.00"},
        {32.1, "##.00", "32.10"},
        {0.5, "##.00", ".50"},
        {3012.34, "##.00", "3012.34"},
        {0, "$####.00", "$.00"},
        {12.5, "$####.00", "$12.50"},
        {-25, "$####.00", "-$25.00"},
        {123456.789, "$####.00", "$123456.79"},
        {-12.5, "####.00", "-12.50"},
        {0.95, "#.000", ".950"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {2.5, "0", "3"},
        {5, "## ", "5 "},
        {0.125, "0.00", "0.13"},
        {-0.001, "0.00", "0.00"},
        {9.999, "0.00", "10.00"},
        {1e30, "0", "1000000000000000000000000000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatMask::format(c.value, c.mask), QString(c.expected)) << c.value << " " << c.mask;
    EXPECT_EQ(FormatMask::format(42, "000"), "042");
}

TEST(FormatMask, AmountsOfMoneyPrintExactly)
{
    struct Case { const char *amount; const char *mask; const char *expected; };
    const Case cases[] = {
        {"0", "$####.00", "$.00"},
        {"-25", "$####.00", "-$25.00"},
        {"12.5", "($####.00)", "($12.50)"},
        {"1234.5678", "####.00", "1234.57"},
        {"1.005", "##.00", "1.01"}, // a half cent rounds away from zero, as every mask does
        {"-0.0049", "$####.00", "$.00"},
        {"99999999999.995", "####.00", "100000000000.00"},
        {"-123456789.12", "#####.00", "-123456789.12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatMask::format(*CurrencyTestAccess::fromString(c.amount), c.mask), QString(c.expected)) << c.amount << " " << c.mask;
}

// Amounts print from their own digits; they must read as the same amount
// through a double would, rounding and carries included.
TEST(FormatMask, AmountsPrintAsTheirDoubleWould)
{
    QList<qint64> amounts;
    for (qint64 scaled = -30011; scaled <= 30011; scaled += 7)
        amounts << scaled;
    for (qint64 scaled : {qint64(5), qint64(49), qint64(50), qint64(9950), qint64(99995), qint64(999999999999950),
                          qint64(-999999999999999), qint64(1000000000000000), qint64(-123456789012345678)})
        amounts << scaled << -scaled;
    for (const char *mask : {"$####.00", "####.00", "(#####.00)", "0", "#.000", "00.00", "##.0000", "0.0", "## "}) {
        for (qint64 scaled : amounts) {
            const Currency amount = Currency::fromScaled(scaled);
            ASSERT_EQ(FormatMask::format(amount, mask), FormatMask::format(amount.toDouble(), mask)) << scaled << " " << mask;
        }
    }
}

TEST(FormatMask, SinglesAreReadAtTheirSevenDigits)
{
    // The single nearest 59.995 lies just below it; as the number it stands
    // for, it rounds up.
    EXPECT_EQ(FormatMask::format(59.995f, "00.00"), "60.00");
    EXPECT_EQ(FormatMask::format(59.9949, "00.00"), "59.99");
    EXPECT_EQ(FormatMask::format(105.32f - 100.f, "00.00"), "05.32");
}
