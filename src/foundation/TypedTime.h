#pragma once

#include <QString>

#include <optional>

// A swim time typed by hand (a swim's, a relay's, a seed or a cut): what
// times::textValue reads, refused too above the divide limit ([Team]
// Min100), where the stored time would be read back as one typed without
// its point: 45:00.00 would show as 45.00 in every window.
class TypedTime
{
public:
    static std::optional<float> value(const QString &text);
    // The message for a text value refuses, naming it; empty when taken.
    static QString refusal(const QString &text);
};
