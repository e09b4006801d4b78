/*
 * Checks whether a swimmer ID's first twelve characters follow the 1997 dated layout, character by
 * character against a pattern, and from that decides whether an entry file copies the ID whole.
 * The letter and digit tests accept only ASCII ranges, so accented letters fail.
 */
#include "entries/SdifIdNumber.h"

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool SdifIdNumber::isDatedLayout(const QString &columns)
{
    // LSC (2 letters), a digit, three letters (the last one blank for a
    // swimmer of two initials), six digits.
    static constexpr char Layout[] = "AA9AAa999999";
    if (columns.size() != 12)
        return false;
    for (int i = 0; i < 12; ++i) {
        const QChar c = columns[i];
        bool fits = false;
        // In the pattern, 'A' needs a letter, 'a' a letter or a space, and any other pattern
        // character a digit.
        switch (Layout[i]) {
        case 'A':
            fits = isAsciiLetter(c);
            break;
        case 'a':
            fits = isAsciiLetter(c) || c == u' ';
            break;
        default:
            fits = isAsciiDigit(c);
        }
        if (!fits)
            return false;
    }
    return true;
}

bool SdifIdNumber::writtenWhole(const QString &id)
{
    const QString trimmed = id.trimmed();
    // An ID shorter than twelve characters after trimming is never written whole, and neither is
    // one whose first twelve fit the dated layout.
    return trimmed.size() >= 12 && !isDatedLayout(trimmed.left(12));
}
