#pragma once
#include <QDate>
#include <QList>
#include <QString>

class strokeset;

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

    // One point of a series as the chart draws it: later seasons are moved
    // back by whole years onto the first.
    struct SeasonPoint
    {
        QDate shifted;
        float seconds = 0;
        int season = 0;          // colour index: 0 for the first season
        bool startsSeason = false; // a dot and a legend row instead of a line
        QDate seasonStart;       // of the point's own season
    };
    // A series' points; the first season is the one starting at firstStart.
    // A point on the day its season ends still belongs to it; a gap of
    // several years still counts one season.
    static QList<SeasonPoint> seasonPoints(const strokeset &series, const QDate &firstStart);

    // Where the chart lies on its surface: x from the season's first day,
    // y up from the lowest time.
    struct Geometry
    {
        TimeAxis axis;
        QDate seasonStart;
        QDate seasonEnd;
        float xScale = 0; // per day
        float yScale = 0; // per second
        float xOffset = 0;
        float yOffset = 0;
        float plotHeight = 0;
        float x(const QDate &date) const { return float(seasonStart.daysTo(date)) * xScale + xOffset; }
        float y(float seconds) const { return plotHeight - (seconds - axis.lo) * yScale - yOffset; }
    };
    // The plot of the series on a surface of the size: the season of the
    // last series' first point across xSpan of the width from xStart, the
    // time axis over all the series across ySpan of the height, its lowest
    // time yStart of the height above the bottom.
    struct Placement
    {
        float xStart;
        float xSpan;
        float yStart;
        float ySpan;
    };
    static Geometry layout(const QList<strokeset> &series, float width, float height, const Placement &placement);

    // The seasons' colours as stored, 0x00BBGGRR: blue, red, green, magenta,
    // cyan, black, light grey, black. Index 5 draws the frame, 6 the grid.
    static QList<quint32> seasonColours();
    static constexpr int FrameColour = 5;
    static constexpr int GridColour = 6;
    // "S" to "S": the first letters of the season's months, September first.
    static QString monthLetter(int month);
};
