#pragma once

#include "meets/AgeGroup.h"

#include <QString>
#include <QStringList>

#include <vector>

// The club's age groups, listed one a line in ages.dat in the program folder:
// SENIOR, OPEN, VARSITY, JV (whole lines, any case) or "min,max". Read only.
class Age_Groups
{
public:
    using List = std::vector<AgeGroup>;

    // The groups of the file in file order; lines of another form (also
    // "1x,12": each age is a whole number) are skipped. A file that cannot be read gives no groups.
    const List &readAges(const QString &path);
    const List &groups() const { return m_groups; }
    // The "min,max" lines of the last file read that are no group: an age
    // beyond FieldRange::EventAge or the first above the second.
    const QStringList &refused() const { return m_refused; }

    // The meet editor's presets: the groups of ages.dat with a maximum of 25
    // read as 99, or, without the file, 0-10, 11-12, 13-14, senior, open,
    // varsity and junior varsity.
    static List editorPresets();
    // The presets of the time-standards creator: every line of ages.dat read
    // as a typed age text (an unknown line gives 0 to 0), or, without the
    // file, ten groups from 0-10 to open.
    static List standardsPresets();

private:
    List m_groups;
    QStringList m_refused;
};
