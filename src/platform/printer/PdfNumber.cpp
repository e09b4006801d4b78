#include "platform/printer/PdfNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long PdfDecimalScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
// PDF readers must take reals up to about 3.4e38, integers only to 2^31.
constexpr double PdfLargestNumber = 1e9;

// Writes the digits of a non-negative value backwards from `end`.
char *writeDigitsBackwards(char *end, long long value)
{
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    return end;
}

} // namespace

void PdfNumber::append(QByteArray &out, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, -PdfLargestNumber, PdfLargestNumber);
    const long long scale = PdfDecimalScales[decimals];
    long long scaled = std::llround(value * static_cast<double>(scale));
    const bool negative = scaled < 0;
    scaled = std::abs(scaled);
    // Built backwards in one buffer: this runs for every coordinate of a page.
    char buffer[32];
    char *const end = buffer + sizeof buffer;
    char *start = end;
    long long fraction = scaled % scale;
    if (fraction != 0) {
        int places = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (int i = 0; i < places; ++i, fraction /= 10)
            *--start = static_cast<char>('0' + fraction % 10);
        *--start = '.';
    }
    start = writeDigitsBackwards(start, scaled / scale);
    if (negative)
        *--start = '-';
    out.append(start, end - start);
}

QByteArray PdfNumber::text(double value, int decimals)
{
    QByteArray out;
    append(out, value, decimals);
    return out;
}

void PdfNumber::appendHex4(QByteArray &out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[4] = {digits[(value >> 12) & 0xF], digits[(value >> 8) & 0xF], digits[(value >> 4) & 0xF],
                         digits[value & 0xF]};
    out.append(hex, 4);
}
