#include "foundation/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(LeadingNumber, ValReadsTheNumberAtTheStart)
{
    struct Case { const char *text; double expected; };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"10", 10},
        {"1 0", 10},
        {" \t-\n 3", -3},
        {"+7", 7},
        {"1.5x", 1.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"2e3", 2000},
        {"2D3", 2000},
        {"2e", 2},
        {"2e+x", 2},
        {"1,5", 1},
        {"--3", 0},
        {"-", 0},
        {"12:05.3", 12},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0},
        {"0.000e999", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeadingNumber::val(c.text), c.expected) << c.text;
}

TEST(LeadingNumber, WholeAndSingleValuesAreHeldToTheirTypes)
{
    EXPECT_EQ(LeadingNumber::integerValue("abc"), 0);
    EXPECT_EQ(LeadingNumber::integerValue("70000"), 32767);
    EXPECT_EQ(LeadingNumber::singleValue("1e300"), FLT_MAX);
}
