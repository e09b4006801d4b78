#include "foundation/LeadingNumber.h"

#include "foundation/Numbers.h"

#include <cfloat>
#include <charconv>
#include <string>

namespace {

bool skippedInNumber(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The decimal power of the first non-zero digit of a plain number text
// ("123.4e5" gives 7); used only to tell an overflow from an underflow.
long long powerOfFirstDigit(const std::string &number)
{
    std::size_t mark = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, mark);
    long long exponent = 0;
    if (mark != std::string::npos) {
        std::size_t i = mark + 1;
        const bool minus = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size() && exponent < 1000000000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        if (minus)
            exponent = -exponent;
    }
    const std::size_t point = mantissa.find('.');
    const long long wholeDigits = point == std::string::npos ? static_cast<long long>(mantissa.size()) : static_cast<long long>(point);
    long long position = 0; // digits seen before the first non-zero one
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            break;
        ++position;
    }
    return exponent + wholeDigits - position - 1;
}

} // namespace

double LeadingNumber::val(const QString &text)
{
    // Gather the number's characters, skipping blanks, then read them.
    std::string number;
    int i = 0;
    const int n = int(text.size());
    auto next = [&]() -> QChar {
        while (i < n && skippedInNumber(text.at(i)))
            ++i;
        return i < n ? text.at(i) : QChar();
    };
    const QChar sign = next();
    if (sign == '-' || sign == '+') {
        number += char(sign.unicode());
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (QChar c = next(); !c.isNull(); c = next()) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += char(c.unicode());
        ++i;
    }
    if (!digits)
        return 0;
    const QChar e = next();
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        ++i;
        std::string exponent = "e";
        const QChar s = next();
        if (s == '-' || s == '+') {
            exponent += char(s.unicode());
            ++i;
        }
        bool expDigits = false;
        for (QChar c = next(); c >= '0' && c <= '9'; c = next()) {
            exponent += char(c.unicode());
            expDigits = true;
            ++i;
        }
        if (expDigits)
            number += exponent;
    }

    const bool negative = number[0] == '-';
    const std::string plain = (number[0] == '-' || number[0] == '+') ? number.substr(1) : number;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = powerOfFirstDigit(plain) > 0 ? DBL_MAX : 0.0;
    return negative ? -value : value;
}

qint16 LeadingNumber::integerValue(const QString &text) { return Numbers::toInteger(val(text)); }

float LeadingNumber::singleValue(const QString &text) { return Numbers::toSingle(val(text)); }
