#include "foundation/FormatMask.h"

#include "foundation/DecimalDigits.h"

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
    // Fifteen significant digits hold every amount below a hundred billion
    // exactly, ten-thousandths included.
    return apply(amount.toDouble(), DecimalDigits::doubleDigits, mask);
}

QString FormatMask::apply(double value, int significant, const QString &mask)
{
    if (!std::isfinite(value))
        return QString::number(value);
    int first = 0;
    while (first < mask.size() && !placeholder(mask.at(first)))
        ++first;
    int last = first;
    while (last < mask.size() && placeholder(mask.at(last)))
        ++last;
    const QString prefix = mask.left(first);
    const QString pattern = mask.mid(first, last - first);
    const QString suffix = mask.mid(last);
    if (pattern.isEmpty())
        return mask;

    const int point = int(pattern.indexOf('.'));
    const QString wholePattern = point < 0 ? pattern : pattern.left(point);
    const QString fractionPattern = point < 0 ? QString() : pattern.mid(point + 1);

    const DecimalDigits number(value, significant);
    const DecimalDigits::Fixed fixed = number.fixed(int(fractionPattern.size()));
    const QString whole = wholeDigits(fixed.whole, wholePattern);
    const QString fraction = fractionDigits(fixed.fraction, fractionPattern);

    QString text = prefix + whole;
    if (point >= 0)
        text += '.' + fraction;
    text += suffix;
    const bool shownAsZero = (fixed.whole + fixed.fraction).count('0') == (fixed.whole + fixed.fraction).size();
    return number.negative() && !shownAsZero ? '-' + text : text;
}
