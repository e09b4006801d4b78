/*
 * Reads the club's age groups from ages.dat in two ways. The editor's way is strict: only keywords
 * and min,max lines are read. The standards creator's way is loose: every line is read as a typed
 * age text. agesLines is the shared reader and gives nothing for a refused, absent, non-file or
 * unopenable path. readAges then gives an empty list, and the presets fall back to built-in
 * groups. readAges keeps rejected min,max lines in m_refused, and editorPresets shows them to the
 * user.
 */
#include "meets/Age_Groups.h"

#include "foundation/FieldRange.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "meets/ProgramFiles.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

const QString AgesFile = QStringLiteral("ages.dat");

// A plain group with both ages set and its fee counters at zero.
AgeGroup ageGroupOf(qint16 minage, qint16 maxage)
{
    AgeGroup group;
    group.setMinage(minage);
    group.setMaxage(maxage);
    return group;
}

// The lines of ages.dat; nothing when it is missing, unreadable or too large
// (the user told).
std::optional<QStringList> agesLines(const QString &path)
{
    SizeLimitedFile in(path);
    if (RefusedFiles::refused(path) || !QFileInfo(path).isFile() || !in.open())
        return std::nullopt;
    return TextFileLines::decodedLines(in.readAll());
}

} // namespace

const Age_Groups::List &Age_Groups::readAges(const QString &path)
{
    // Both lists are emptied first, so a failed read leaves nothing of an earlier file.
    m_groups.clear();
    m_refused.clear();
    const auto lines = agesLines(path);
    if (!lines)
        return m_groups;
    // Lines that are no keyword and hold no comma are dropped without being listed as refused.
    for (const QString &line : *lines) {
        const QString word = line.toUpper();
        if (word == u"SENIOR")
            m_groups.push_back(ageGroupOf(0, AgeGroup::senior_Max()));
        else if (word == u"OPEN")
            m_groups.push_back(ageGroupOf(0, AgeGroup::OPENMEET()));
        else if (word == u"VARSITY")
            m_groups.push_back(ageGroupOf(0, AgeGroup::VARSITY()));
        else if (word == u"JV")
            m_groups.push_back(ageGroupOf(0, AgeGroup::JV()));
        else if (const qsizetype comma = line.indexOf(u','); comma >= 0) {
            // Each age is the whole text on its side of the comma, an age an
            // event can hold: "1x,12", "-5,10" and "12,10" are no group, and
            // named, never the group 1 to 12.
            const std::optional<double> minage = FieldRange::EventAge.read(line.left(comma));
            const std::optional<double> maxage = FieldRange::EventAge.read(line.mid(comma + 1));
            // Equal ages are a group (12,12); a side that EventAge rejects, or a minimum above the
            // maximum, sends the trimmed line to m_refused instead.
            if (minage && maxage && *minage <= *maxage)
                m_groups.push_back(ageGroupOf(qint16(*minage), qint16(*maxage)));
            else
                m_refused << line.trimmed();
        }
    }
    return m_groups;
}

Age_Groups::List Age_Groups::editorPresets()
{
    // A path that passes this check but fails to open gives readAges no groups, so the editor then
    // gets an empty list, not the defaults.
    const QString path = ProgramFiles::find(AgesFile);
    // A file too large to read counts as missing: the defaults hold.
    if (!RefusedFiles::refused(path) && QFileInfo(path).isFile()) {
        Age_Groups reader;
        List presets = reader.readAges(path);
        // Names every rejected line, one per line, with the file's native path and the largest
        // allowed age.
        if (!reader.refused().isEmpty())
            Ui::instance().message(QStringLiteral("These lines of %1 are no age group (each age a whole number from 0 "
                                                  "to %2, the first not above the second) and are not offered:\n%3")
                                       .arg(QDir::toNativeSeparators(path))
                                       .arg(FieldRange::EventAge.most())
                                       .arg(reader.refused().join(u'\n')));
        // Only the editor's presets turn 25 into 99; readAges keeps the 25 as read.
        for (AgeGroup &group : presets)
            if (group.maxage() == 25)
                group.setMaxage(AgeGroup::senior_Max());
        return presets;
    }
    return {ageGroupOf(0, 10), ageGroupOf(11, 12), ageGroupOf(13, 14), ageGroupOf(0, AgeGroup::senior_Max()),
            ageGroupOf(0, AgeGroup::OPENMEET()), ageGroupOf(0, AgeGroup::VARSITY()), ageGroupOf(0, AgeGroup::JV())};
}

Age_Groups::List Age_Groups::standardsPresets()
{
    // Every line becomes a group here, and none is reported: a line parseAge cannot read keeps the
    // 0 to 0 the fresh group starts with.
    if (const auto lines = agesLines(ProgramFiles::find(AgesFile))) {
        List presets;
        for (const QString &line : *lines) {
            AgeGroup group;
            group.parseAge(line);
            presets.push_back(group);
        }
        return presets;
    }
    return {ageGroupOf(0, 10),  ageGroupOf(11, 12), ageGroupOf(13, 14),
            ageGroupOf(15, 16), ageGroupOf(17, 18), ageGroupOf(15, 18),
            ageGroupOf(0, AgeGroup::senior_Max()), ageGroupOf(0, AgeGroup::VARSITY()),
            ageGroupOf(0, AgeGroup::JV()), ageGroupOf(0, AgeGroup::OPENMEET())};
}
