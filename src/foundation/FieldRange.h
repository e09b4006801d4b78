#pragma once

#include <QString>

#include <array>
#include <optional>

// One field's kind and range, declared once: the box that takes it typed, the
// reader of the file that holds it and the writer that puts it out all hold
// it to this, so no place keeps its own idea of what the field can be. A
// value outside it is refused or skipped and named, never cut or stored as
// it stood.
class FieldRange
{
public:
    enum class Kind { Whole, Decimal };

    constexpr FieldRange(const char *what, Kind kind, double least, double most)
        : m_what(what), m_kind(kind), m_least(least), m_most(most)
    {
    }

    // What the field is, as a message names it ("place").
    QString what() const { return QString::fromLatin1(m_what); }
    double least() const { return m_least; }
    double most() const { return m_most; }

    // Finite, from least to most, and whole for a whole field.
    bool holds(double value) const;
    // A field's text as a file or a box holds it: a whole field takes digits
    // only, blanks around them and a minus sign before them ("1e2", "50.0",
    // "12abc" are none); a decimal field any one finite number
    // (Numbers::storedValue). Nothing for a text outside the range.
    std::optional<double> read(const QString &text) const;
    // A number of a settings file or its box (" 12", "8.6"): any one finite
    // number, a whole field's rounded half to even (8.6 is 9), then held to
    // the range.
    std::optional<double> readRounded(const QString &text) const;
    // Why read refuses the text, naming it ("\"500\" is not a maximum age to
    // swim 25s: it is a whole number from 0 to 120"); empty when it does not.
    QString refusal(const QString &text) const;

    // [Team] Min100 of Valin6.ini: a time above it lacks its decimal point.
    // At 0 or below every time would be divided.
    static const FieldRange DivideLimit;
    // [Team] Max25s of Valin6.ini: the oldest age that swims 25s.
    static const FieldRange Age25s;
    // A swim's place and points in a results file (SDIF columns 136-138 and
    // 139-142, the sibling program's entries).
    static const FieldRange Place;
    static const FieldRange Points;
    // The number of splits of an SDIF G0 group.
    static const FieldRange SplitCount;
    // The leg of a relay swimmer (F0 column 79).
    static const FieldRange RelayLeg;

    // Every field declared here, so that a check reaches each one.
    static const std::array<const FieldRange *, 6> &declared();
    bool isWhole() const { return m_kind == Kind::Whole; }

private:
    const char *m_what;
    Kind m_kind;
    double m_least;
    double m_most;
};
