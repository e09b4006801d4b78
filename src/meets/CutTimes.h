#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

class TimeStandards;
class clsEvents;

// Fills an event's cuts from one class of a time-standards file.
class CutTimes
{
public:
    using AgeRange = std::pair<qint16, qint16>;
    // Each row found sets the cut of its own course (slow or fast); courses
    // without a row keep their cuts. When the event's ages have no rows and
    // a fallback range is given, that range's rows are taken; the event keeps
    // its own ages. True when rows were found.
    static bool assign(TimeStandards &standards, clsEvents &event, const QString &className, bool fast,
                       const std::optional<AgeRange> &fallback = std::nullopt);
    // " 11 - 12" as the cut tab lists a stored range, read back.
    static AgeRange readRange(const QString &text);
};
