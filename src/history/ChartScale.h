#pragma once
#include <QDate>
#include <QString>

// The progress chart's arithmetic: the time axis' bounds and ticks, the
// labels, and the season (1 September to 1 September) a date belongs to.
class ChartScale
{
public:
    struct TimeAxis
    {
        float lo = 0;
        float hi = 0;
        float step = 1;
        float decade = 1;
    };

    // Bounds on a grid of the tick step around lo..hi (seconds).
    static TimeAxis scaleTimes(float lo, float hi);
    // " 1:05.32" from a minute up, else "09.50".
    static QString timeLabel(float seconds);
    // 1 September on or before the date.
    static QDate seasonStart(const QDate &date);
    // "03-4" for the season starting in 2003.
    static QString seasonText(const QDate &start);
};
