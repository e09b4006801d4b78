#include "history/ChartScale.h"

#include "foundation/Numbers.h"

#include <cmath>

namespace {

float chartRounded(float value)
{
    return float(Numbers::roundHalfEven(value));
}

} // namespace

ChartScale::TimeAxis ChartScale::scaleTimes(float lo, float hi)
{
    float range = hi - lo;
    if (range == 0)
        range = hi;
    TimeAxis axis;
    axis.decade = std::pow(10.0f, std::floor(std::log10(range)));
    float low = std::trunc(lo / axis.decade) * axis.decade;
    float high = (hi / axis.decade + 1) * axis.decade;
    float step = axis.decade == 0 ? 1 : axis.decade;
    int d = 5;
    float n = 0;
    do {
        n = chartRounded((hi - lo) / step);
        d = d == 5 ? 2 : 5;
        step = step / float(d);
        if (step == 0)
            step = 1;
    } while (!(lo == hi || n >= 9));
    if (n > 15)
        step = step * float(d);
    while (chartRounded((hi - lo) / step) > 15) {
        d = d == 5 ? 2 : 5;
        step = step * float(d);
    }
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
