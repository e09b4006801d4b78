#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The one reader of an age range typed or read as text, in any letter case,
// blanks around its parts: two ages joined by "-" or "," (11-12), an age and
// "/O", "&O" or "& Over" (15/O: and over, to 99), an age and "&U" or
// "& Under" (10&U: 0 to it), an age and "yr old" (8 yr old), or a word:
// Senior (0-99), Varsity (0-100), JV or Junior Varsity (0-110), Open (0-120).
// Each age is one the age reader takes (AgeText), the first not above the
// second, and the range ends above 0. Anything else gives nothing ("-5-10",
// "12abc-14", "9-70000", "abc"), never the digits at a part's start.
class AgeRangeText
{
public:
    struct Range
    {
        qint16 minage = 0;
        qint16 maxage = 0;
        bool operator==(const Range &) const = default;
    };
    static std::optional<Range> value(const QString &text);
    // Why value refuses the text, naming it; empty when it does not.
    static QString refusal(const QString &text);
};
