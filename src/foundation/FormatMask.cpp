#include "foundation/FormatMask.h"

#include "foundation/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace {

bool placeholder(QChar c)
{
    return c == '0' || c == '#' || c == '.';
}

// Digits of the whole part padded to the mask's count of "0" placeholders.
QString wholeDigits(const QByteArray &digits, const QString &pattern)
{
    QString text = QString::fromLatin1(digits);
    const int zeros = int(pattern.count('0'));
    if (text.size() < zeros)
        text.prepend(QString(zeros - text.size(), '0'));
    return text;
}

// Decimal digits with the trailing optional "#" places dropped when zero.
QString fractionDigits(const QByteArray &digits, const QString &pattern)
{
    QString text = QString::fromLatin1(digits);
    int keep = int(text.size());
    while (keep > 0 && pattern.at(keep - 1) == '#' && text.at(keep - 1) == '0')
        --keep;
    return text.left(keep);
}

// A mask as literal text around one run of placeholders.
struct FormatMaskParts
{
    QString prefix, wholePattern, fractionPattern, suffix;
    bool point = false;
    bool valid = false;

    static FormatMaskParts split(const QString &mask)
    {
        int first = 0;
        while (first < mask.size() && !placeholder(mask.at(first)))
            ++first;
        int last = first;
        while (last < mask.size() && placeholder(mask.at(last)))
            ++last;
        const QString pattern = mask.mid(first, last - first);
        const int dot = int(pattern.indexOf('.'));
        return {.prefix = mask.left(first),
                .wholePattern = dot < 0 ? pattern : pattern.left(dot),
                .fractionPattern = dot < 0 ? QString() : pattern.mid(dot + 1),
                .suffix = mask.mid(last),
                .point = dot >= 0,
                .valid = !pattern.isEmpty()};
    }

    QString join(const DecimalDigits::Fixed &fixed, bool negative) const
    {
        const auto zeros = [](const QByteArray &digits) { return std::all_of(digits.begin(), digits.end(), [](char d) { return d == '0'; }); };
        const bool minus = negative && !(zeros(fixed.whole) && zeros(fixed.fraction));
        QString text;
        text.reserve(1 + prefix.size() + fixed.whole.size() + wholePattern.size() + 1 + fixed.fraction.size() + suffix.size());
        if (minus)
            text += u'-';
        text += prefix;
        text += wholeDigits(fixed.whole, wholePattern);
        if (point) {
            text += u'.';
            text += fractionDigits(fixed.fraction, fractionPattern);
        }
        text += suffix;
        return text;
    }
};

// Ten-thousandths of a hundred billion.
constexpr qint64 ExactAmountLimit = 1'000'000'000'000'000;

// An amount's digits at 0 to 4 decimals, as DecimalDigits::fixed lays them
// out: the last decimal rounded half away from zero, no whole digits below 1.
DecimalDigits::Fixed amountDigits(qint64 scaled, int decimals)
{
    qint64 dropped = 1;
    for (int i = decimals; i < 4; ++i)
        dropped *= 10;
    qint64 fractionUnit = 1;
    for (int i = 0; i < decimals; ++i)
        fractionUnit *= 10;
    const qint64 magnitude = scaled < 0 ? -scaled : scaled;
    const qint64 rounded = (magnitude + dropped / 2) / dropped;
    const qint64 whole = rounded / fractionUnit;
    QByteArray fraction;
    if (decimals > 0) {
        fraction = QByteArray::number(rounded % fractionUnit);
        fraction.prepend(QByteArray(decimals - fraction.size(), '0'));
    }
    return {whole == 0 ? QByteArray() : QByteArray::number(whole), fraction};
}

} // namespace

QString FormatMask::format(int value, const QString &mask) { return apply(value, 15, mask); }

QString FormatMask::format(float value, const QString &mask)
{
    return apply(value, DecimalDigits::singleDigits, mask);
}

QString FormatMask::format(double value, const QString &mask)
{
    return apply(value, DecimalDigits::doubleDigits, mask);
}

QString FormatMask::format(Currency amount, const QString &mask)
{
    const FormatMaskParts parts = FormatMaskParts::split(mask);
    if (!parts.valid)
        return mask;
    // Below a hundred billion, fifteen significant digits hold every amount
    // exactly, ten-thousandths included: its own digits are the same digits,
    // without going through a double.
    const int decimals = int(parts.fractionPattern.size());
    const qint64 scaled = amount.scaled();
    if (decimals <= 4 && scaled > -ExactAmountLimit && scaled < ExactAmountLimit)
        return parts.join(amountDigits(scaled, decimals), scaled < 0);
    const DecimalDigits number(amount.toDouble(), DecimalDigits::doubleDigits);
    return parts.join(number.fixed(decimals), number.negative());
}

QString FormatMask::apply(double value, int significant, const QString &mask)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const FormatMaskParts parts = FormatMaskParts::split(mask);
    if (!parts.valid)
        return mask;
    const DecimalDigits number(value, significant);
    return parts.join(number.fixed(int(parts.fractionPattern.size())), number.negative());
}
