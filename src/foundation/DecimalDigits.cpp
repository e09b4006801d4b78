#include "foundation/DecimalDigits.h"

#include <charconv>
#include <cmath>

DecimalDigits::DecimalDigits(double value, int significant)
{
    if (!std::isfinite(value) || value == 0)
        return;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    const QByteArray text(buffer, int(result.ptr - buffer)); // d.ddddde+XX
    const int e = text.indexOf('e');
    QByteArray digits = text.left(e);
    digits.replace(".", "");
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    m_negative = value < 0;
    m_digits = digits;
    m_exponent = text.mid(e + 1).toInt();
}

DecimalDigits::Fixed DecimalDigits::fixed(int decimals) const
{
    // Lay the digits out around the point, then cut and round the fraction.
    QByteArray whole;
    QByteArray fraction;
    if (isZero()) {
        // Nothing before the point, zeros after it.
    } else if (m_exponent >= 0) {
        whole = m_digits.left(m_exponent + 1);
        whole.append(QByteArray(m_exponent + 1 - whole.size(), '0'));
        fraction = m_digits.mid(m_exponent + 1);
    } else {
        fraction = QByteArray(-m_exponent - 1, '0') + m_digits;
    }

    if (fraction.size() > decimals) {
        const bool up = fraction.at(decimals) >= '5';
        fraction.truncate(decimals);
        if (up) {
            QByteArray all = whole + fraction;
            int i = all.size() - 1;
            while (i >= 0 && all[i] == '9')
                all[i--] = '0';
            if (i >= 0)
                all[i] = char(all[i] + 1);
            else
                all.prepend('1');
            whole = all.left(all.size() - decimals);
            fraction = all.right(decimals);
        }
    }
    fraction.append(QByteArray(decimals - fraction.size(), '0'));
    while (whole.startsWith('0'))
        whole.remove(0, 1);
    return {whole, fraction};
}
