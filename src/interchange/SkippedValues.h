#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct ImportReport;

// What kind of value of a file was skipped: the report names the kind, so
// that a distance is not counted as a time.
enum class SkippedKind
{
    Time,
    Split,
    Distance,
    Place,
    Points,
    Leg,
    AgeCode,
};

// The values of a file that no swim or relay can have: each is skipped (or
// left empty), counted in the report and named for the user by its kind, its
// file and line (or record), so that nothing wraps or is stored as something
// else. Distances are held to stroke::isSwimDistance and
// stroke::isRelayDistance.
class SkippedValues
{
public:
    // A swim's packed time once in hundredths (times::isPackedTime): above
    // 0, below NT and its seconds below 60; 75.5 and 0.001 are none, as the
    // time reader of text files refuses them. Not a number is none.
    static bool isSwimTime(float time);
    // A value as the user reads it: "-5", "1e+30", "not a number".
    static QString shown(double value);

    // A skipped value of a kind, with where it stands ("club.tea, line 12:
    // time -5").
    void add(SkippedKind kind, const QString &where);
    int count() const;
    // Counts the skipped values into the report and names every one, one
    // text per kind in the order the kinds were first met.
    void addTo(ImportReport &report) const;

private:
    struct Kind
    {
        SkippedKind kind;
        QStringList first;
        int count = 0;
    };
    std::vector<Kind> m_kinds;
};
