#include "foundation/times.h"

#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"

#include <cmath>

namespace {

constexpr float noTime = 10000;
constexpr float disqualified = 20000;
constexpr float scratch = 30000;
constexpr float lastSeconds = 59.99f;

bool isCode(float t) { return t == noTime || t == disqualified || t == scratch; }

// Whole minutes of a packed time: its integer part over 100. (Rounding
// first would turn an invalid 1:99.60 into 2 minutes and -0.40 seconds.)
double wholeMinutes(float t) { return std::trunc(double(t) / 100); }

// Whole minutes of a number of seconds.
double minutesOf(double seconds) { return std::trunc(std::floor(seconds) / 60); }

} // namespace

times::times() : m_divideLimit(Setupdata().getMin100()) {}

times::times(float divideLimit) : m_divideLimit(divideLimit) {}

void times::setSingle(float &value)
{
    m_time = value;
    if (value > m_divideLimit && !isCode(value))
        m_time = value / 100;
    if (value > noTime)
        value = noTime;
}

void times::setSeconds(float seconds)
{
    const double m = minutesOf(seconds);
    m_time = float(m * 100 + (seconds - 60 * m));
    if (!(m_time <= noTime)) // NaN too
        m_time = noTime;
}

float times::getSingle() const { return m_time; }

QString times::getFormatted() const
{
    const float t = m_time;
    if (t == 0 || t == noTime)
        return QStringLiteral("NT");
    if (t == disqualified)
        return QStringLiteral("DQ");
    if (t == scratch)
        return QStringLiteral("SCR");
    if (t >= 100 && t < 3000) {
        const double m = wholeMinutes(t);
        const float rest = float(t - 100 * m);
        return QString::number(qint64(m)) + ':' + FormatMask::format(rest, "00.00");
    }
    return FormatMask::format(t, "##.00");
}

bool times::setText(const QString &text)
{
    m_error = 0;
    const qsizetype colon = text.indexOf(':');
    if (colon < 0) {
        const double v = Numbers::val(text);
        const float s = float(v - 100 * std::floor(v / 100));
        // Beyond a Long the minutes cannot be taken: refused as well.
        if (s > lastSeconds || std::fabs(v) >= 2147483648.0) {
            m_error = -1;
            m_time = noTime;
        } else {
            m_time = float(v);
        }
    } else {
        const double m = Numbers::roundHalfEven(Numbers::val(text.left(colon)));
        const double s = Numbers::val(text.mid(colon + 1));
        if (std::fabs(m) > 21474836 || std::fabs(s) > 3.0e38) {
            m_error = -1;
            m_time = noTime;
        } else {
            if (float(s) > lastSeconds)
                m_error = -1;
            m_time = float(double(float(s)) + 100 * m);
        }
    }
    if (text.left(1).toUpper() == "S")
        m_time = scratch;
    if (text.toUpper() == "DQ")
        m_time = disqualified;
    return m_error == 0;
}

float times::getSeconds(float time) const
{
    if (time >= noTime)
        return 0;
    const double m = wholeMinutes(time);
    return float(60 * m + (time - 100 * m));
}

float times::getMinutes(float seconds) const
{
    if (seconds >= noTime)
        return 0;
    const double m = minutesOf(seconds);
    return float(100 * m + (seconds - 60 * m));
}

float times::multiply(float factor) const
{
    if (m_time == noTime)
        return noTime;
    return getMinutes(float(double(getSeconds(m_time)) * factor));
}

float times::divide(float divisor) const
{
    if (m_time == noTime || divisor == 0)
        return m_time;
    return getMinutes(float(double(getSeconds(m_time)) / divisor));
}
