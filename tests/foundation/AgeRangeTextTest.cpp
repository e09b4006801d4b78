/*
 * Checks that AgeText reads a typed age and AgeRangeText a typed age group, and that each one's
 * refusal is empty exactly when a value is read. Each test walks a table of typed texts with the
 * expected outcome, then compares one refusal sentence word for word.
 */
#include "foundation/AgeRangeText.h"
#include "foundation/AgeText.h"

#include <gtest/gtest.h>

// An age is a whole number of years from 0 to 120, never the digits at the
// start of a text.
TEST(AgeText, AWholeAgeOrNothing)
{
    // An age of -1 marks a text that is refused. "007" reads as 7 and " 12 " as 12, so blanks
    // around the number and leading zeros are accepted.
    struct Case { const char *text; int age; };
    const Case cases[] = {
        {"0", 0},   {" 12 ", 12}, {"120", 120}, {"007", 7},
        {"", -1},   {"121", -1},  {"-5", -1},   {"12abc", -1}, {"12.5", -1}, {"70000", -1},
        {"1e1", -1}, {"1 2", -1}, {"+3", -1},   {"abc", -1},
    };
    for (const Case &c : cases) {
        const std::optional<qint16> age = AgeText::value(c.text);
        // Turning an empty optional into -1 lets one comparison cover both outcomes. The streamed
        // text names the failing case.
        EXPECT_EQ(age ? int(*age) : -1, c.age) << c.text;
        EXPECT_EQ(AgeText::refusal(c.text).isEmpty(), c.age >= 0) << c.text;
    }
    // The refusal quotes the text trimmed: " 12abc " is named as "12abc".
    EXPECT_EQ(AgeText::refusal(" 12abc "), "\"12abc\" is not an age. Type a whole number of years from 0 to 120, as 12.");
}

// Two whole ages or a word, every form the age texts are shown in; anything
// else is no range.
TEST(AgeRangeText, TwoWholeAgesOrAWord)
{
    using Range = AgeRangeText::Range;
    // nullopt marks a text that is no range.
    struct Case { const char *text; std::optional<Range> range; };
    // Ranges compare by both ends: "15/O" is 15 to 99, "10&U" is 0 to 10 and "8 yr old" is 8 to 8.
    // Ends out of order, as in 14-12, and tops of 0, as in 0&U and 0-0, are refused.
    const Case cases[] = {
        {"11-12", Range{11, 12}},     {" 11 , 12 ", Range{11, 12}},  {" 11- 12", Range{11, 12}},
        {"15/O", Range{15, 99}},      {"15/o", Range{15, 99}},       {"15 & Over", Range{15, 99}},
        {"10&U", Range{0, 10}},       {" 10 & under", Range{0, 10}}, {" 8 yr old", Range{8, 8}},
        {"Senior", Range{0, 99}},     {" Senior ", Range{0, 99}},    {"VARSITY", Range{0, 100}},
        {"jv", Range{0, 110}},        {"Junior Varsity", Range{0, 110}}, {"open", Range{0, 120}},
        {"0-120", Range{0, 120}},     {"12-12", Range{12, 12}},
        {"-5-10", std::nullopt},      {"12abc-14", std::nullopt},    {"9-70000", std::nullopt},
        {"abc-14", std::nullopt},     {"abc", std::nullopt},         {"", std::nullopt},
        {"70000&U", std::nullopt},    {"-5-300", std::nullopt},      {"12abc-14x", std::nullopt},
        {"14-12", std::nullopt},      {"0&U", std::nullopt},         {"0-0", std::nullopt},
        {"121/O", std::nullopt},      {"100/O", std::nullopt},       {"12", std::nullopt},
        {"11-12-13", std::nullopt},   {"11.5-12", std::nullopt},     {"Seniors", std::nullopt},
        {"10&Ux", std::nullopt},      {"15 & Overs", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AgeRangeText::value(c.text), c.range) << c.text;
        EXPECT_EQ(AgeRangeText::refusal(c.text).isEmpty(), c.range.has_value()) << c.text;
    }
    EXPECT_EQ(AgeRangeText::refusal("12abc-14"), "\"12abc-14\" is not an age group. Type two ages as 11-12, one and "
                                                 "over as 15/O, one and under as 10&U, or Senior, Varsity, JV or Open.");
}
