#pragma once

#include <QString>

// A value a column refuses, said in the user's words with the field and its
// limit ("The meet name takes at most 100 characters."), whether the layer
// refused it before writing or the engine's constraint did: the engine's own
// text ("CHECK constraint failed: length(...)") never reaches the user.
class ConstraintWords
{
public:
    // The engine's message of a failed CHECK, NOT NULL, UNIQUE or PRIMARY
    // KEY constraint (its extended result code) in the user's words; any
    // other message as it stands.
    static QString of(int extendedCode, const QString &engineMessage);

    // A text longer than its column holds.
    static QString tooLong(const QString &column, int size);
    // No value where the column needs one.
    static QString empty(const QString &column);
    // A column's name as the user reads it: "MeetName" is "meet name",
    // "Lname" "last name".
    static QString field(const QString &column);
};
