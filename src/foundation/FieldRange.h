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
    // A time field holds a swim's packed time (times::isPackedTime), 0 for
    // none, and the codes NT, DQ and SCR up to its most.
    enum class Kind { Whole, Decimal, Time };

    constexpr FieldRange(const char *what, Kind kind, double least, double most)
        : m_what(what), m_kind(kind), m_least(least), m_most(most)
    {
    }

    // What the field is, as a message names it ("place").
    QString what() const { return QString::fromLatin1(m_what); }
    double least() const { return m_least; }
    double most() const { return m_most; }

    // Finite, from least to most, and whole for a whole field; for a time
    // field 0, a packed time or a code.
    bool holds(double value) const;
    // A field's text as a file or a box holds it: a whole field takes digits
    // only, blanks around them and a minus sign before them ("1e2", "50.0",
    // "12abc" are none); a decimal field any one finite number
    // (Numbers::storedValue); a time field digits with at most one point
    // (" 105.32"; "1e2" and "+5" are none), rounded once to the hundredth
    // ("59.991" is 59.99, "0.001" none). Nothing for a text outside the range.
    std::optional<double> read(const QString &text) const;
    // A number a table column holds, as read would take its text: a time in
    // hundredths. Nothing when the field cannot hold it.
    std::optional<double> take(double value) const;
    // A number of a settings file or its box (" 12", "8.6"): any one finite
    // number, a whole field's rounded half to even (8.6 is 9), then held to
    // the range.
    std::optional<double> readRounded(const QString &text) const;
    // The text a file's writer puts for a field: as it stands when read
    // takes it back, else the field's none ("10000" for a time).
    QString writtenOr(const QString &text, const QString &none) const { return read(text) ? text : none; }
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

    // The times of the program's own files: a meet's cut or a time standard
    // (0 for none), a relay team's time (NT for none) and an entry's time (0,
    // NT, DQ or SCR besides a swim).
    static const FieldRange CutTime;
    static const FieldRange RelayTime;
    static const FieldRange EntryTime;
    // An event's or an age group's age; 120 is the open code.
    static const FieldRange EventAge;
    // An event's distance: the editor saves one typed without a distance as 0.
    static const FieldRange EventDistance;
    // The distance of a swim or a standard: never 0.
    static const FieldRange SwimDistance;
    // [Team] SeniorMinage of Valin6.ini: the youngest age of senior events.
    static const FieldRange SeniorMinage;
    // [Printer] LeftMargin and NameColumnWidth of Valin6.ini, in inches, and
    // a font's size in points: beyond them a printed line leaves the page.
    static const FieldRange LeftMargin;
    static const FieldRange NameColumnWidth;
    static const FieldRange FontSize;
    // A course conversion factor of Ledra6.ini: a yard time is never half or
    // twice a metre time.
    static const FieldRange ConversionFactor;

    // A course key (1 yards, 2 LCM, 3 SCM) and a stroke key (1 Free to 8
    // Diving) as the tables hold them.
    static const FieldRange CourseKey;
    static const FieldRange StrokeKey;

    // A swimmer's key in the program's own files (squad entry files,
    // relays.ini): a whole number of 0 or more.
    static const FieldRange KidKey;
    // A stored row's key in another row (a swim's swimmer, a bill's fee
    // type): 0 or more, 0 for none.
    static const FieldRange RowKey;

    // Every field declared here, so that a check reaches each one.
    static const std::array<const FieldRange *, 21> &declared();
    bool isWhole() const { return m_kind == Kind::Whole; }
    bool isTime() const { return m_kind == Kind::Time; }

private:
    const char *m_what;
    Kind m_kind;
    double m_least;
    double m_most;
};
