#include "foundation/Numbers.h"

#include "foundation/DecimalDigits.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

template<typename Int>
Int toWhole(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = Numbers::roundHalfEven(value);
    if (rounded <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (rounded >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(rounded);
}

QString strOf(double value, int significant)
{
    const DecimalDigits d(value, significant);
    QString text = d.negative() ? QStringLiteral("-") : QStringLiteral(" ");
    const QString digits = QString::fromLatin1(d.digits());
    const int e = d.exponent();
    if (d.isZero())
        return text + '0';
    if (e >= -4 && e < significant) {
        const DecimalDigits::Fixed f = d.fixed(std::max(0, int(digits.size()) - 1 - e));
        text += QString::fromLatin1(f.whole);
        if (!f.fraction.isEmpty())
            text += '.' + QString::fromLatin1(f.fraction);
        return text;
    }
    text += digits.left(1);
    if (digits.size() > 1)
        text += '.' + digits.mid(1);
    text += e < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    return text + QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar('0'));
}

} // namespace

std::optional<double> Numbers::storedValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> Numbers::storedWhole(const QString &text, qint32 least, qint32 most)
{
    // The program writes whole numbers as digits: "5.5", "1e1" and "+5" are
    // none, never 6, 10 and 5.
    return typedWhole(text, least, most);
}

std::optional<qint32> Numbers::typedWhole(const QString &text, qint32 least, qint32 most)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,10}$"));
    const QString digits = text.trimmed();
    if (!whole.match(digits).hasMatch())
        return std::nullopt;
    const qint64 value = digits.toLongLong();
    if (value < least || value > most)
        return std::nullopt;
    return qint32(value);
}

double Numbers::roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

qint16 Numbers::toInteger(double value) { return toWhole<qint16>(value); }

qint32 Numbers::toLong(double value) { return toWhole<qint32>(value); }

float Numbers::toSingle(double value)
{
    if (std::isnan(value))
        return 0;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return float(value);
}

QString Numbers::str(int value)
{
    return value < 0 ? QString::number(value) : ' ' + QString::number(value);
}

QString Numbers::str(float value) { return strOf(value, DecimalDigits::singleDigits); }

QString Numbers::str(double value) { return strOf(value, DecimalDigits::doubleDigits); }

namespace {

// Blanks around it, a sign, whole digits plainly or in US thousands groups,
// then a point and decimals.
const QRegularExpression &amountPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([+-]?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]*))?$"));
    return pattern;
}

// What a text reads as: an amount in whole cents, or why it is none.
struct AmountReading
{
    enum Kind { Amount, NotAmount, Beyond, BelowZero } kind = NotAmount;
    Currency value;
    bool rounded = false;
};

AmountReading readAmount(const QString &text, Numbers::AmountSign sign)
{
    AmountReading reading;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        reading.kind = AmountReading::Amount;
        return reading;
    }
    const QRegularExpressionMatch match = amountPattern().match(trimmed);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return reading;
    // Leading zeros of the whole part and trailing zeros of the decimals are
    // no digits of the amount: only what is left can make it too large.
    QString whole = match.captured(2).remove(u',');
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    QString decimals = match.captured(3);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    const qint64 largestCents = Numbers::largestAmount().scaled() / 100;
    if (whole.size() > QString::number(largestCents / 100).size()) {
        reading.kind = AmountReading::Beyond;
        return reading;
    }
    // A half cent or more goes away from zero.
    qint64 cents = whole.toLongLong() * 100 + (decimals + QStringLiteral("00")).left(2).toInt();
    if (decimals.size() > 2 && decimals[2] >= u'5')
        ++cents;
    const bool negative = match.captured(1) == QStringLiteral("-") && cents != 0;
    reading.rounded = decimals.size() > 2;
    if (cents > largestCents)
        reading.kind = AmountReading::Beyond;
    else if (negative && sign == Numbers::AmountSign::NotBelowZero)
        reading.kind = AmountReading::BelowZero;
    else
        reading.kind = AmountReading::Amount;
    reading.value = Currency::fromScaled((negative ? -cents : cents) * 100);
    return reading;
}

} // namespace

std::optional<Currency> Numbers::amountValue(const QString &text, AmountSign sign, bool *rounded)
{
    const AmountReading reading = readAmount(text, sign);
    if (rounded)
        *rounded = reading.kind == AmountReading::Amount && reading.rounded;
    if (reading.kind != AmountReading::Amount)
        return std::nullopt;
    return reading.value;
}

QString Numbers::amountRefusal(const QString &text, AmountSign sign)
{
    const QString named = u'"' + text.trimmed() + u'"';
    switch (readAmount(text, sign).kind) {
    case AmountReading::Amount:
        return QString();
    case AmountReading::NotAmount:
        return named + QStringLiteral(" is not an amount of money such as 1,250.00 or 12.50");
    case AmountReading::Beyond:
        return named + QStringLiteral(" is beyond 999,999.99, the largest amount the program takes");
    case AmountReading::BelowZero:
        return named + QStringLiteral(" is below zero, and a price or fee is 0.00 or more");
    }
    return QString();
}

QString Numbers::fileAmountRefusal(const QString &text)
{
    if (readAmount(text, AmountSign::Either).kind == AmountReading::NotAmount)
        return u'"' + text.trimmed() + QStringLiteral("\" is not an amount of money such as 1250.00 or 12.50");
    return amountRefusal(text);
}

QString Numbers::str(Currency amount)
{
    QString digits = amount.toString();
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}
