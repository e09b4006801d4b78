#include "platform/db/Currency.h"

#include "platform/db/DbError.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void overflow()
{
    throw DbError(DbError::NumericOverflow, QStringLiteral("Overflow: the amount is beyond the range of a currency value."));
}

qint64 checked(__int128 value)
{
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        overflow();
    return qint64(value);
}

// value / divisor rounded to the nearest whole number, a half to the even one.
__int128 divideHalfEven(__int128 value, __int128 divisor)
{
    __int128 quotient = value / divisor;
    __int128 remainder = value % divisor;
    if (remainder < 0)
        remainder = -remainder;
    const __int128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

// value / divisor rounded to the nearest whole number, a half away from zero.
__int128 divideHalfAway(__int128 value, __int128 divisor)
{
    const __int128 magnitude = value < 0 ? -value : value;
    const __int128 quotient = (magnitude + divisor / 2) / divisor;
    return value < 0 ? -quotient : quotient;
}

// A decimal number text "[sign]digits[.digits][e[sign]digits]" in units of
// 10^-decimals; nothing for any other text.
std::optional<__int128> parseScaled(const QString &text, int decimals = 4)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    __int128 digits = 0;
    int exponent = 0;
    int digitCount = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127)
            break;
        ++digitCount;
        if (digits > (__int128(1) << 100)) // far beyond the range already
            return {};
        digits = digits * 10 + (c.unicode() - '0');
        if (point)
            --exponent;
    }
    if (digitCount == 0)
        return {};
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        bool ok = false;
        const int e = t.mid(i + 1).toInt(&ok);
        if (!ok || e > 40 || e < -40)
            return {};
        exponent += e;
        i = t.size();
    }
    if (i != t.size())
        return {};
    int shift = exponent + decimals;
    __int128 scaled = digits;
    for (; shift > 0; --shift) {
        if (scaled > (__int128(1) << 100))
            return {};
        scaled *= 10;
    }
    __int128 divisor = 1;
    for (; shift < 0 && divisor < (__int128(1) << 100); ++shift)
        divisor *= 10;
    if (shift < 0)
        scaled = 0;
    else if (divisor > 1)
        scaled = divideHalfEven(scaled, divisor);
    return negative ? -scaled : scaled;
}

// QVariant conversions are there whenever Currency is.
const bool conversionsRegistered = (Currency::registerConversions(), true);

} // namespace

Currency Currency::fromUnits(qint64 units)
{
    return Currency(checked(__int128(units) * Scale));
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        overflow();
    const auto scaled = parseScaled(QString::number(value, 'g', QLocale::FloatingPointShortest));
    if (!scaled)
        overflow();
    return Currency(checked(*scaled));
}

std::optional<Currency> Currency::fromString(const QString &text)
{
    const auto scaled = parseScaled(text);
    if (!scaled || *scaled > std::numeric_limits<qint64>::max() || *scaled < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Currency(qint64(*scaled));
}

Currency Currency::fromStored(const QVariant &stored)
{
    if (stored.isNull())
        return Currency();
    if (stored.metaType() == QMetaType::fromType<Currency>())
        return stored.value<Currency>();
    bool ok = false;
    const qint64 value = stored.toLongLong(&ok);
    if (!ok)
        throw DbError(DbError::ConversionError, QStringLiteral("Data type conversion error: '%1' is not a stored currency amount.").arg(stored.toString()));
    return Currency(value);
}

QString Currency::toString(int minDecimals) const
{
    minDecimals = std::clamp(minDecimals, 0, 4);
    const unsigned long long magnitude = m_value < 0 ? 0ULL - (unsigned long long)m_value : (unsigned long long)m_value;
    QString fraction = QString::number(magnitude % Scale).rightJustified(4, u'0');
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = QString::number(magnitude / Scale);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return m_value < 0 ? u'-' + text : text;
}

Currency Currency::rounded(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    __int128 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    return Currency(checked(divideHalfEven(m_value, unit) * unit));
}

Currency Currency::inCents() const
{
    constexpr qint64 Cent = Scale / 100;
    return Currency(checked(divideHalfAway(m_value, Cent) * Cent));
}

Currency Currency::operator-() const
{
    return Currency(checked(-__int128(m_value)));
}

Currency Currency::operator+(Currency other) const
{
    return Currency(checked(__int128(m_value) + other.m_value));
}

Currency Currency::operator-(Currency other) const
{
    return Currency(checked(__int128(m_value) - other.m_value));
}

Currency Currency::operator*(qint64 factor) const
{
    return Currency(checked(__int128(m_value) * factor));
}

void Currency::registerConversions()
{
    static const bool registered = [] {
        QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
        QMetaType::registerConverter<Currency, QString>([](const Currency &c) { return c.toString(); });
        return true;
    }();
    Q_UNUSED(registered);
}
