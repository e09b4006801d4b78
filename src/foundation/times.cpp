#include "foundation/times.h"

#include "foundation/FormatMask.h"
#include "foundation/Setupdata.h"
#include "platform/db/FieldKinds.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr float noTime = 10000;
constexpr float disqualified = 20000;
constexpr float scratch = 30000;

bool isCode(float t) { return t == noTime || t == disqualified || t == scratch; }

// Whole minutes of a packed time: its integer part over 100. (Rounding
// first would turn an invalid 1:99.60 into 2 minutes and -0.40 seconds.)
double wholeMinutes(float t) { return std::trunc(double(t) / 100); }

// Whole minutes of a number of seconds.
double minutesOf(double seconds) { return std::trunc(std::floor(seconds) / 60); }

// Hundredths of a decimal text of digits and one point at most ("20.005"
// is 2001): the digits past the hundredth round it, half away from zero.
qint64 typedHundredths(const QString &digits)
{
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = digits.section(QLatin1Char('.'), 1) + QStringLiteral("000");
    const qint64 hundredths = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    return fraction.at(2) >= QLatin1Char('5') ? hundredths + 1 : hundredths;
}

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

float times::inHundredths(float packed)
{
    if (!(packed > 0) || packed >= noTime)
        return packed;
    double minutes = wholeMinutes(packed);
    const double seconds = double(packed) - 100 * minutes;
    long long hundredths = std::llround(seconds * 100);
    // 1:59.996 is 2:00.00; seconds that were 60 or more already stay as read.
    if (seconds < 60 && hundredths >= 6000) {
        minutes += 1;
        hundredths -= 6000;
    }
    return float(100 * minutes + double(hundredths) / 100);
}

bool times::isPackedTime(float packed)
{
    return packed > 0 && packed < noTime && double(packed) - 100 * wholeMinutes(packed) < 60;
}

QString times::packedTimeSql(const QString &column)
{
    // The layer's rule for a time field, so a query and the file's CHECK agree.
    return FieldKinds::packedTimeSql(column);
}

QString times::swimOrCodeSql(const QString &column)
{
    return QStringLiteral("(%1 OR %2 >= %3)").arg(packedTimeSql(column), column).arg(double(noTime));
}

QString times::belowCodesSql(const QString &column)
{
    return QStringLiteral("%1 < %2").arg(column).arg(double(noTime));
}

bool times::isEntryTime(float packed) { return packed == 0 || isCode(packed) || isPackedTime(packed); }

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

std::optional<float> times::textValue(const QString &typed)
{
    const QString text = typed.trimmed();
    const QString upper = text.toUpper();
    if (text.isEmpty() || upper == QLatin1String("NT"))
        return 0.0f;
    if (upper == QLatin1String("DQ"))
        return disqualified;
    if (upper == QLatin1String("S") || upper == QLatin1String("SCR") || upper == QLatin1String("SCRATCH"))
        return scratch;
    // Whole minutes, a colon, then seconds; or a packed number alone.
    static const QRegularExpression form(QStringLiteral("^(?:([0-9]{1,9}):)?([0-9]{0,9}(?:\\.[0-9]*)?)$"));
    const QRegularExpressionMatch match = form.match(text);
    // The form admits digits only, so any letter but the point is a digit
    // (a pattern made per call cost more than the rest of an import's record).
    if (!match.hasMatch() || !std::any_of(match.capturedView(2).begin(), match.capturedView(2).end(),
                                          [](QChar c) { return c != u'.'; }))
        return std::nullopt;
    // After a colon, seconds take two digits at most: "1:053" is no time.
    if (!match.captured(1).isEmpty() && match.captured(2).section(QLatin1Char('.'), 0, 0).size() > 2)
        return std::nullopt;
    const QString secondsText = match.captured(2);
    const QString minutesText = match.captured(1);
    // Whole seconds are below 60 (of a packed number: its last two digits).
    const qint64 whole = secondsText.section(QLatin1Char('.'), 0, 0).toLongLong();
    if (!((minutesText.isEmpty() ? whole % 100 : whole) < 60))
        return std::nullopt;
    // Rounded from the digits as typed, half away from zero, as an amount is:
    // the float nearest 20.005 lies below it.
    qint64 hundredths = typedHundredths(secondsText);
    qint64 minutes = minutesText.isEmpty() ? hundredths / 10000 : minutesText.toLongLong();
    if (minutesText.isEmpty())
        hundredths %= 10000;
    if (hundredths >= 6000) { // 59.996 is 1:00.00
        minutes += 1;
        hundredths -= 6000;
    }
    const bool typedAboveZero =
        std::any_of(secondsText.begin(), secondsText.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    const float held = float(100 * double(minutes) + double(hundredths) / 100);
    if (held >= noTime || (typedAboveZero && held == 0))
        return std::nullopt;
    return held;
}

QString times::textRefusal(const QString &text)
{
    if (textValue(text))
        return {};
    return QStringLiteral("\"%1\" is not a swim time. Type minutes and seconds as 1:05.32, "
                          "or seconds below a minute as 32.10.")
        .arg(text.trimmed());
}

bool times::setText(const QString &text)
{
    const std::optional<float> value = textValue(text);
    m_error = value ? 0 : -1;
    m_time = value.value_or(noTime);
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
