#include "interchange/SdifRecord.h"

#include "foundation/Numbers.h"
#include "foundation/times.h"

#include <QStringList>

#include <algorithm>
#include <limits>

SdifRecord::SdifRecord(const QString &line)
    : m_text(line.left(Width).leftJustified(Width, u' '))
{
}

namespace {

// Digits, with one point among them when a decimal is taken, blanks around
// them: what a column of a number holds. A sign, an exponent ("1e2") or a
// second point is none, so the reader names it.
bool isPlainNumber(const QString &text, bool point)
{
    const QString number = text.trimmed();
    int digits = 0;
    int points = 0;
    for (const QChar c : number) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && point)
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

double SdifRecord::number(int first, int last) const
{
    const QString text = columns(first, last);
    if (text.trimmed().isEmpty())
        return 0;
    if (!isPlainNumber(text, true))
        return std::numeric_limits<double>::quiet_NaN();
    return Numbers::storedValue(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

namespace {

// The common case of a whole-number column, digits with spaces around them,
// read in place: a distance, a stroke and a place per swim of a large file.
// Anything else (another blank, a sign, too many digits) is left to the
// full reader.
std::optional<double> plainDigits(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    if (end - begin > 9)
        return std::nullopt;
    double value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

double SdifRecord::whole(int first, int last) const
{
    const qsizetype from = std::clamp<qsizetype>(first - 1, 0, m_text.size());
    const qsizetype to = std::clamp<qsizetype>(last, from, m_text.size());
    if (const std::optional<double> plain = plainDigits(QStringView(m_text).sliced(from, to - from)))
        return *plain;
    const QString text = columns(first, last);
    if (text.trimmed().isEmpty())
        return 0;
    if (!isPlainNumber(text, false))
        return std::numeric_limits<double>::quiet_NaN();
    const std::optional<qint32> value =
        Numbers::typedWhole(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return value ? double(*value) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<float> SdifRecord::time(int first, int last) const
{
    // The codes a results program writes where a swimmer has no time.
    static const QStringList codes{"NT", "NS", "DNS", "DNF", "DQ", "DFS", "SCR"};
    const QString text = trimmed(first, last);
    if (codes.contains(text.toUpper()))
        return std::nullopt;
    const std::optional<float> value = times::textValue(text);
    if (!value)
        return std::numeric_limits<float>::quiet_NaN();
    if (*value == 0)
        return std::nullopt;
    return value;
}

qint16 SdifRecord::courseCode(int n) const
{
    // A course letter in either case is that course.
    switch (column(n).toUpper().unicode()) {
    case 'Y':
    case '2':
        return 1;
    case 'L':
    case '3':
        return 2;
    case 'S':
    case '1':
        return 3;
    default:
        return 0;
    }
}
