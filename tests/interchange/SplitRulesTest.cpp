/*
 * Checks that SplitRules' two lookups, sdif and sibling, give the same split rows for each race
 * except some 200s, and no rule for a 100 IM or a split count that does not fit. Each case gives a
 * distance, stroke key and split count, with the rows each lookup should give. splitRows turns the
 * returned rule pointer into four numbers, or nothing when it is null, so both results compare
 * directly with the expected optional.
 */
#include "interchange/SplitRules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

struct SplitRuleCase
{
    const char *label;
    qint16 distance;
    qint32 strokeKey;
    int count;
    // First split, its distance, second split, its distance; nothing when no rule holds.
    std::optional<std::array<int, 4>> sdif;
    std::optional<std::array<int, 4>> sibling;
};

// A null rule means no rule holds: for example, sdif(200, 1, 2) gives {1, 100, 0, 0}, but sibling
// gives nothing.
std::optional<std::array<int, 4>> splitRows(const SplitRule *rule)
{
    if (!rule)
        return std::nullopt;
    return std::array<int, 4>{rule->firstSplit, rule->firstDistance, rule->secondSplit, rule->secondDistance};
}

} // namespace

// The two kinds of results files keep the same splits but for the 200s.
TEST(SplitRulesTest, EachKindKeepsItsOwn200sAndSharesTheRest)
{
    using Rows = std::array<int, 4>;
    const SplitRuleCase cases[] = {
        {"100 free by 25s", 100, 1, 4, Rows{2, 50, 0, 0}, Rows{2, 50, 0, 0}},
        {"100 IM", 100, 5, 4, std::nullopt, std::nullopt},
        {"200 free by 100s", 200, 1, 2, Rows{1, 100, 0, 0}, std::nullopt},
        {"200 free by 50s", 200, 1, 4, Rows{2, 100, 0, 0}, Rows{2, 100, 0, 0}},
        {"200 free by 25s", 200, 1, 8, Rows{4, 100, 0, 0}, Rows{2, 50, 4, 100}},
        {"200 IM by 50s", 200, 5, 4, std::nullopt, Rows{1, 50, 0, 0}},
        {"200 IM by 25s", 200, 5, 8, std::nullopt, Rows{2, 50, 0, 0}},
        {"400 IM by 50s", 400, 5, 8, Rows{2, 100, 0, 0}, Rows{2, 100, 0, 0}},
        {"400 free by 50s", 400, 1, 8, Rows{2, 100, 4, 200}, Rows{2, 100, 4, 200}},
        {"1650 by 25s", 1650, 1, 66, Rows{20, 500, 40, 1000}, Rows{20, 500, 40, 1000}},
        {"1650 by an odd count", 1650, 1, 65, std::nullopt, std::nullopt},
    };
    for (const SplitRuleCase &c : cases) {
        // The label names the failing case, since every case shares the same two checks.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(splitRows(SplitRules::sdif(c.distance, c.strokeKey, c.count)), c.sdif);
        EXPECT_EQ(splitRows(SplitRules::sibling(c.distance, c.strokeKey, c.count)), c.sibling);
    }
    // The butterfly leg is the medley rules' own.
    EXPECT_TRUE(SplitRules::sdif(400, 5, 4)->butterfly());
    EXPECT_FALSE(SplitRules::sibling(400, 1, 4)->butterfly());
}
