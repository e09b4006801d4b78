#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The one reader of an age typed or read as text: a whole number of years
// from 0 to 120, blanks around it; nothing for anything else ("-5", "12abc",
// "70000", "12.5"), never the digits at its start.
class AgeText
{
public:
    static constexpr qint16 oldest() { return 120; }
    static std::optional<qint16> value(const QString &text);
    // Why value refuses the text, naming it; empty when it does not.
    static QString refusal(const QString &text);
};
