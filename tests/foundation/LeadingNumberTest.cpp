/*
 * Tests LeadingNumber, which reads the number at the start of a text. Blanks are skipped even
 * inside the number, D serves as an exponent mark like E, and reading stops at the first character
 * that cannot continue it. Overflow is held to DBL_MAX, underflow goes to 0, integerValue is held
 * to 16 bits and singleValue to FLT_MAX. The fixture forwards to the reader's private functions.
 */
#include "foundation/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cfloat>

// The tests read through the reader's friend, as the few files allowed to.
class LeadingNumberTest : public ::testing::Test
{
protected:
    static double val(const QString &text) { return LeadingNumber::val(text); }
    static qint16 integerValue(const QString &text) { return LeadingNumber::integerValue(text); }
    static float singleValue(const QString &text) { return LeadingNumber::singleValue(text); }
};

TEST_F(LeadingNumberTest, ValReadsTheNumberAtTheStart)
{
    struct Case { const char *text; double expected; };
    // Traces: "1 0" reads 10 because blanks are skipped; "2e" and "2e+x" stop before an incomplete
    // exponent and give 2; "1,5" stops at the comma; "--3" gives 0.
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
        EXPECT_EQ(val(c.text), c.expected) << c.text;
}

TEST_F(LeadingNumberTest, WholeAndSingleValuesAreHeldToTheirTypes)
{
    EXPECT_EQ(integerValue("abc"), 0);
    // 70000 is beyond qint16, so it is held to 32767.
    EXPECT_EQ(integerValue("70000"), 32767);
    EXPECT_EQ(singleValue("1e300"), FLT_MAX);
}
