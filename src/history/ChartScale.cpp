/*
 * Turns time ranges and dates into chart coordinates and labels. scaleTimes picks the time axis,
 * and seasonStart and seasonPoints fold later seasons onto the first. layout combines both into
 * the scales a drawing reads through Geometry::x and y. The functions keep no state.
 */
#include "history/ChartScale.h"

#include "foundation/Numbers.h"
#include "history/strokeset.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds half to even, so a quotient of 28.5 ticks counts as 28.
float chartRounded(float value)
{
    return float(Numbers::roundHalfEven(value));
}

} // namespace

ChartScale::TimeAxis ChartScale::scaleTimes(float lo, float hi)
{
    float range = hi - lo;
    // An empty range (a single time) takes the time itself, so the decade still comes from its
    // size.
    if (range == 0)
        range = hi;
    TimeAxis axis;
    axis.decade = std::pow(10.0f, std::floor(std::log10(range)));
    float low = std::trunc(lo / axis.decade) * axis.decade;
    float high = (hi / axis.decade + 1) * axis.decade;
    float step = axis.decade == 0 ? 1 : axis.decade;
    int d = 5;
    float n = 0;
    // Divides the step by 2, then 5, alternately, until lo..hi spans at least 9 ticks or lo equals
    // hi. n is counted before each division.
    do {
        n = chartRounded((hi - lo) / step);
        d = d == 5 ? 2 : 5;
        step = step / float(d);
        if (step == 0)
            step = 1;
    } while (!(lo == hi || n >= 9));
    if (n > 15)
        step = step * float(d);
    // Widens the step by the other factor until at most 15 ticks remain.
    while (chartRounded((hi - lo) / step) > 15) {
        d = d == 5 ? 2 : 5;
        step = step * float(d);
    }
    // Times are hundredths: finer ticks would all read the same
    // ("25.53, 25.53, 25.53"), so a small range gets fewer.
    constexpr float Hundredth = 0.01f;
    if (step < Hundredth)
        step = Hundredth;
    // For lo 20, hi 30: the decade is 10 and the steps tried are 10, 5, 1, leaving a step of 1.
    // low climbs from 20 and high falls from 40 to 30, so the axis runs 19 to 31, one step beyond
    // the data on each side.
    while (low < lo)
        low = low + step;
    axis.lo = low - step;
    while (high > hi)
        high = high - step;
    axis.hi = high + step;
    axis.step = step;
    return axis;
}

QString ChartScale::timeLabel(float seconds)
{
    const int minutes = int(seconds / 60);
    const float rest = seconds - 60.0f * float(minutes);
    const QString secondsText = QStringLiteral("%1").arg(double(rest), 5, 'f', 2, QChar(u'0'));
    return minutes > 0 ? QStringLiteral(" %1:").arg(minutes) + secondsText : secondsText;
}

QDate ChartScale::seasonStart(const QDate &date)
{
    const QDate start(date.year(), 9, 1);
    return start > date ? start.addYears(-1) : start;
}

QString ChartScale::seasonText(const QDate &start)
{
    return QStringLiteral("%1-%2").arg(start.year() % 100, 2, 10, QChar(u'0')).arg(start.year() % 100 + 1);
}

QList<ChartScale::SeasonPoint> ChartScale::seasonPoints(const strokeset &series, const QDate &firstStart)
{
    QList<SeasonPoint> points;
    int season = 0;
    int shift = 0;
    QDate start = firstStart;
    QDate end = firstStart.addYears(1);
    for (qint16 i = 1; i <= series.counter(); ++i) {
        const QDate d = series.dt(i);
        // The first point is always season 0 at firstStart, whatever its date. For example,
        // firstStart 1 Sep 2003 and a swim on 15 Jan 2005 give start 1 Sep 2004, shift 1 and a
        // shifted date of 15 Jan 2004.
        const bool newSeason = i == 1 || d > end;
        if (newSeason && i > 1) {
            start = seasonStart(d);
            shift = start.year() - firstStart.year();
            end = start.addYears(1);
            ++season;
        }
        points.append({d.addYears(-shift), series.t(i), season, newSeason, start});
    }
    return points;
}

QList<quint32> ChartScale::seasonColours()
{
    return {0xFF0000, 0xFF, 0xFF00, 0xFF00FF, 0xFFFF00, 0, 0xC0C0C0, 0};
}

QString ChartScale::monthLetter(int month)
{
    static const char letters[] = "SONDJFMAMJJAS";
    // Month 9 gives index 0, S; month 1 gives 4, J; month 8 gives 11, A.
    return QString(QChar::fromLatin1(letters[(month + 3) % 12]));
}

ChartScale::Geometry ChartScale::layout(const QList<strokeset> &series, float width, float height,
                                        const Placement &placement)
{
    Geometry g;
    float lo = series.first().ymin();
    float hi = series.first().ymax();
    for (const strokeset &s : series) {
        lo = std::min(lo, s.ymin());
        hi = std::max(hi, s.ymax());
    }
    g.axis = scaleTimes(lo, hi);
    g.seasonStart = seasonStart(series.last().dt(1));
    g.seasonEnd = g.seasonStart.addYears(1);
    g.xOffset = chartRounded(width * placement.xStart);
    g.plotHeight = height;
    g.yScale = height / (g.axis.hi - g.axis.lo) * placement.ySpan;
    g.yOffset = chartRounded(height * placement.yStart);
    g.xScale = width / float(g.seasonStart.daysTo(g.seasonEnd)) * placement.xSpan;
    return g;
}
