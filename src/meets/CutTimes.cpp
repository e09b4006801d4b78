/*
 * Copies cut times from one class of a TimeStandards file into an event's per-course fast or slow
 * cuts. Also reads back the age-range text that the cut tab lists.
 */
#include "meets/CutTimes.h"

#include "foundation/Numbers.h"
#include "meets/TimeStandards.h"
#include "meets/clsEvents.h"

#include <array>
#include <limits>

bool CutTimes::assign(TimeStandards &standards, clsEvents &event, const QString &className, bool fast,
                      const std::optional<AgeRange> &fallback)
{
    auto rows = standards.getCutTime(event.strokeKey(), event.Sex(), event.Distance(), event.minage(), event.maxage(),
                                     className);
    // The fallback range is asked for only when the event's own ages gave no rows.
    if (rows.empty() && fallback)
        rows = standards.getCutTime(event.strokeKey(), event.Sex(), event.Distance(), fallback->first,
                                    fallback->second, className);
    // Two stored ranges with the same maximum age: the first row of a course counts.
    std::array<bool, 4> done{};
    for (const TimeStandards::CutRow &row : rows) {
        // Courses are keyed 1 to 3, so slot 0 of done is unused; rows for courses 1, 1, 2 set
        // course 1 from the first row and course 2 from the third.
        if (row.courseKey < 1 || row.courseKey > 3 || done[std::size_t(row.courseKey)])
            continue;
        done[std::size_t(row.courseKey)] = true;
        if (fast)
            event.setFastCut(row.courseKey, row.time);
        else
            event.setSlowCut(row.courseKey, row.time);
    }
    // True whenever rows came back, even if none had a course from 1 to 3.
    return !rows.empty();
}

CutTimes::AgeRange CutTimes::readRange(const QString &text)
{
    // The list line the tab wrote (" 11 -  12"): whole ages, or 0.
    const auto age = [](const QString &piece) {
        return qint16(Numbers::storedWhole(piece, 0, std::numeric_limits<qint16>::max()).value_or(0));
    };
    // Without a dash the whole text is the minimum and the maximum is 0; any piece storedWhole
    // cannot read also becomes 0.
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return {age(text), 0};
    return {age(text.left(dash)), age(text.mid(dash + 1))};
}
