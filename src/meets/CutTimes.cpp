#include "meets/CutTimes.h"

#include "foundation/Numbers.h"
#include "meets/TimeStandards.h"
#include "meets/clsEvents.h"

#include <array>

bool CutTimes::assign(TimeStandards &standards, clsEvents &event, const QString &className, bool fast,
                      const std::optional<AgeRange> &fallback)
{
    auto rows = standards.getCutTime(event.strokeKey(), event.Sex(), event.Distance(), event.minage(), event.maxage(),
                                     className);
    if (rows.empty() && fallback)
        rows = standards.getCutTime(event.strokeKey(), event.Sex(), event.Distance(), fallback->first,
                                    fallback->second, className);
    // Two stored ranges with the same maximum age: the first row of a course counts.
    std::array<bool, 4> done{};
    for (const TimeStandards::CutRow &row : rows) {
        if (row.courseKey < 1 || row.courseKey > 3 || done[std::size_t(row.courseKey)])
            continue;
        done[std::size_t(row.courseKey)] = true;
        if (fast)
            event.setFastCut(row.courseKey, row.time);
        else
            event.setSlowCut(row.courseKey, row.time);
    }
    return !rows.empty();
}

CutTimes::AgeRange CutTimes::readRange(const QString &text)
{
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return {Numbers::integerValue(text), 0};
    return {Numbers::integerValue(text.left(dash)), Numbers::integerValue(text.mid(dash + 1))};
}
