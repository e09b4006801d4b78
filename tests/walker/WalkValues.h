#pragma once

#include <QString>
#include <QStringList>

#include <random>

class QLineEdit;

// The kinds a box or a cell is held to, told by the validator it was made
// with, and the texts a volunteer types into one of each: the good values,
// the ends of its range, the texts no value of it can be, a text pasted with
// a tab or a line break, and a value of another kind.
enum class BoxKind { Time, Distance, Age, AgeRange, Amount, Date, Name, Text };

class WalkValues
{
public:
    static BoxKind kindOf(const QLineEdit &box);
    // One text for a box of the kind, drawn from its table.
    static QString draw(BoxKind kind, std::mt19937 &random);
    // Whether the box's own kind takes its text as a value: false for a box
    // of no kind.
    static bool holdsGoodValue(const QLineEdit &box);
    // The table of a kind: good values and ends first, then the impossible.
    static QStringList good(BoxKind kind);
    static QStringList impossible(BoxKind kind);
    // Texts at the edge of a kind, which its reader may take or refuse:
    // blanks around, more decimals than it keeps, a letter case.
    static QStringList odd(BoxKind kind);
    // Texts with a tab or a line break in them: pasted, never typed.
    static const QStringList &brokenTexts();
};
