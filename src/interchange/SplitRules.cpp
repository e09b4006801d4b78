/*
 * Holds the split rule tables and looks a swim up in them. A format's own 200 rules are searched
 * first, then the shared ones. Distance and split count must match exactly, and the stroke is
 * matched by whether it is the medley key. The result points into a static table, or is null when
 * no rule fits.
 */
#include "interchange/SplitRules.h"

#include <span>

namespace {

// Only this stroke key counts as medley. A Medley rule fits no other key, a NotMedley rule fits
// every other key, and an Any rule fits every key.
constexpr qint32 SplitRuleMedleyStroke = 5;

using SplitKind = SplitStroke;

// The rules both kinds of results share.
constexpr SplitRule SharedSplitRules[] = {
    {100, SplitKind::NotMedley, 2, 1, 50, 0, 0},
    {100, SplitKind::NotMedley, 4, 2, 50, 0, 0},
    {200, SplitKind::NotMedley, 4, 2, 100, 0, 0},
    {400, SplitKind::Medley, 4, 1, 100, 0, 0},
    {400, SplitKind::Medley, 8, 2, 100, 0, 0},
    {400, SplitKind::Medley, 16, 4, 100, 0, 0},
    {400, SplitKind::NotMedley, 4, 1, 100, 2, 200},
    {400, SplitKind::NotMedley, 8, 2, 100, 4, 200},
    {400, SplitKind::NotMedley, 16, 4, 100, 8, 200},
    {500, SplitKind::Any, 10, 4, 200, 0, 0},
    {500, SplitKind::Any, 20, 8, 200, 0, 0},
    {800, SplitKind::Any, 8, 2, 200, 4, 400},
    {800, SplitKind::Any, 16, 4, 200, 8, 400},
    {1000, SplitKind::Any, 20, 4, 200, 10, 500},
    {1000, SplitKind::Any, 40, 8, 200, 20, 500},
    {1500, SplitKind::Any, 15, 2, 200, 8, 800},
    {1500, SplitKind::Any, 30, 4, 200, 16, 800},
    {1650, SplitKind::Any, 33, 10, 500, 20, 1000},
    {1650, SplitKind::Any, 66, 20, 500, 40, 1000},
};

// The 200s where the two differ.
constexpr SplitRule SdifRules[] = {
    {200, SplitKind::NotMedley, 2, 1, 100, 0, 0},
    {200, SplitKind::NotMedley, 8, 4, 100, 0, 0},
};

// Unlike SdifRules, these keep 200 medley splits; sdif() finds no rule for a 200 medley.
constexpr SplitRule SiblingRules[] = {
    {200, SplitKind::Medley, 4, 1, 50, 0, 0},
    {200, SplitKind::Medley, 8, 2, 50, 0, 0},
    {200, SplitKind::NotMedley, 8, 2, 50, 4, 100},
};

// A format's own rules first, then the shared ones; no swim matches both.
const SplitRule *findSplitRule(std::span<const SplitRule> ownRules, qint16 distance, qint32 strokeKey, int count)
{
    const bool medley = strokeKey == SplitRuleMedleyStroke;
    // For a 400 free with 8 splits, neither own table has a 400, so the shared rule {400,
    // NotMedley, 8, 2, 100, 4, 200} is found: split 2 is kept as the 100 and split 4 as the 200.
    for (const std::span<const SplitRule> rules : {ownRules, std::span<const SplitRule>(SharedSplitRules)}) {
        for (const SplitRule &rule : rules) {
            if (rule.distance != distance || rule.count != count)
                continue;
            if ((rule.stroke == SplitKind::Medley && !medley) || (rule.stroke == SplitKind::NotMedley && medley))
                continue;
            // The first fit wins, so an own rule would shadow a shared one of the same distance,
            // stroke and count.
            return &rule;
        }
    }
    // For example a 50, or a count that no table lists.
    return nullptr;
}

} // namespace

const SplitRule *SplitRules::sdif(qint16 distance, qint32 strokeKey, int count)
{
    return findSplitRule(SdifRules, distance, strokeKey, count);
}

const SplitRule *SplitRules::sibling(qint16 distance, qint32 strokeKey, int count)
{
    return findSplitRule(SiblingRules, distance, strokeKey, count);
}
