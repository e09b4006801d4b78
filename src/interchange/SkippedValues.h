#pragma once

#include <QString>
#include <QStringList>

struct ImportReport;

// The times and distances of a file that no swim can be: each is skipped,
// counted in the report and named for the user by its file and line (or
// record), so that nothing wraps or is stored as something else. Distances
// are held to stroke::isSwimDistance.
class SkippedValues
{
public:
    // Above 0 and below NT (10000): a swim's time. Not a number is none.
    static bool isSwimTime(float time);
    // A value as the user reads it: "-5", "1e+30", "not a number".
    static QString shown(double value);

    // A skipped time or row, with where it stands ("club.tea, line 12:
    // time -5").
    void add(const QString &where);
    int count() const { return m_count; }
    // Counts the skipped times into the report and names the first of them.
    void addTo(ImportReport &report) const;

private:
    QStringList m_first;
    int m_count = 0;
};
