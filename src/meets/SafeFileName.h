#pragma once

#include <QString>

// The one rule for a file named after something the user typed (a squad,
// the team initials): the name itself, or, for a name that could leave the
// folder or name another file of a meet (a separator, "..", a character
// Windows refuses, "relays", nothing at all), a safe name of its own, the
// same each time. Every reader of such a file finds it by this rule.
class SafeFileName
{
public:
    // The name itself, or the safe name (without extension): the name's
    // letters with "_" for the ones refused, "~" and a mark made from it.
    static QString root(const QString &name);
    // True for a name that needs the safe name.
    static bool needed(const QString &name);
};
