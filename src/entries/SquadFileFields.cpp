/*
 * Holds the key names and number ranges of a squad entry file, and the helpers that count its
 * sections and check values before a save. swimmerCount and entryCount trust a stored count that
 * reads; otherwise they walk numbered sections or keys from 1 until one is missing, capped at the
 * field's maximum. unreadable goes over the planned writes: text values through WrittenFields with
 * owner keys set aside, then number values through the range found by key, an "Event " value split
 * on commas into event number, time and meet key.
 */
#include "entries/SquadFileFields.h"

#include "foundation/Numbers.h"
#include "foundation/WrittenFields.h"
#include "foundation/times.h"
#include "meets/EntryFileOwner.h"

#include <QHash>

#include <limits>

const QString SquadFileFields::MeetSection = QStringLiteral("Meet");
const QString SquadFileFields::MeetName = QStringLiteral("Name");
const QString SquadFileFields::MeetDate = QStringLiteral("Date");
const QString SquadFileFields::SquadName = QStringLiteral("Squad");
const QString SquadFileFields::EntryCountKey = QStringLiteral("EntryCount");
const FieldRange SquadFileFields::EntryCount{"number of swimmers", FieldRange::Kind::Whole, 0, std::numeric_limits<qint16>::max()};
const FieldRange SquadFileFields::SquadKey{"squad key", FieldRange::Kind::Whole, 0, std::numeric_limits<qint32>::max()};
const FieldRange SquadFileFields::EventCount{"event count", FieldRange::Kind::Whole, 0, std::numeric_limits<qint16>::max()};
const FieldRange SquadFileFields::EventNumber{"squad file's event number", FieldRange::Kind::Whole, 0, std::numeric_limits<qint16>::max()};
const FieldRange SquadFileFields::MeetKey{"meet key", FieldRange::Kind::Whole, 0, std::numeric_limits<qint32>::max()};

const FieldRange *SquadFileFields::of(const QString &key)
{
    // Keys are matched trimmed and lowercased, so "KidKey" and " kidkey " find the same range;
    // "Event" keys are not listed here, numbersUnreadable splits those itself.
    static const QHash<QString, const FieldRange *> fields{{QStringLiteral("kidkey"), &FieldRange::KidKey},
                                                           {QStringLiteral("age"), &FieldRange::EventAge},
                                                           {QStringLiteral("squadkey"), &SquadKey},
                                                           {QStringLiteral("eventcount"), &EventCount},
                                                           {QStringLiteral("entrycount"), &EntryCount}};
    // Any other key gives nullptr, which numbersUnreadable takes as a key with no number to check.
    return fields.value(key.trimmed().toLower(), nullptr);
}

// The section name is "Swimmer" followed directly by the number's text, with no space.
QString SquadFileFields::swimmerSection(int n) { return QStringLiteral("Swimmer") + Numbers::str(n); }

int SquadFileFields::swimmerCount(const Profile::Snapshot &file, QString *problem)
{
    const std::optional<QString> stored = file.findProfile(MeetSection, EntryCountKey);
    if (stored) {
        // A count that reads is taken as it stands, whatever sections the file holds.
        if (const std::optional<double> count = EntryCount.read(*stored))
            return int(*count);
    }
    // The sections stay the file's: each one there is read, so a save
    // writes none of them away.
    int count = 0;
    // Counting stops at the first gap: with Swimmer1, Swimmer2 and Swimmer4 the count is 2 and
    // Swimmer4 is not read.
    while (count < EntryCount.most() && !file.sectionKeys(swimmerSection(count + 1)).empty())
        ++count;
    // Filled whenever the stored count was missing or did not read, even when no section is found
    // and the count is 0.
    if (problem)
        *problem = (stored ? QStringLiteral("[%1] %2=%3 could not be read").arg(MeetSection, EntryCountKey, *stored)
                           : QStringLiteral("[%1] has no %2").arg(MeetSection, EntryCountKey))
                   + QStringLiteral("; the %1 swimmer sections found are read").arg(count);
    return count;
}

std::optional<int> SquadFileFields::entryCount(const Profile::Snapshot &file, const QString &section, QString *problem)
{
    // Unlike swimmerCount, an EventCount that does not read gives nothing, not a count of the keys
    // found.
    if (const std::optional<QString> stored = file.findProfile(section, QStringLiteral("EventCount"))) {
        const std::optional<double> count = EventCount.read(*stored);
        return count ? std::optional<int>(int(*count)) : std::nullopt;
    }
    int count = 0;
    while (count < EventCount.most() && file.findProfile(section, QStringLiteral("Event") + Numbers::str(count + 1)))
        ++count;
    // A section without EventCount and without entries gives 0 with no note.
    if (problem && count > 0)
        *problem = QStringLiteral("no EventCount; the %1 entries found are read").arg(count);
    return count;
}

QString SquadFileFields::timeText(float time)
{
    // A time the EntryTime range would not write gives the text of times' NT instead.
    return FieldRange::EntryTime.writtenOr(Numbers::str(time), Numbers::str(times(0).NT()));
}

QStringList SquadFileFields::unreadable(const std::vector<Profile::Write> &writes)
{
    return WrittenFields::unkeptTexts(writes, &EntryFileOwner::isOwnerKey) + numbersUnreadable(writes);
}

QStringList SquadFileFields::numbersUnreadable(const std::vector<Profile::Write> &writes)
{
    return WrittenFields::unreadable(writes, [](const Profile::Write &write) {
        std::vector<WrittenFields::Part> parts;
        if (const FieldRange *field = of(write.key)) {
            parts.push_back({field, *write.value});
        } else if (write.key.startsWith(QStringLiteral("Event "), Qt::CaseInsensitive)) {
            // " 5,  105.32,  12, OK" gives four texts; only the first three are checked, the state
            // is not a number. A missing part comes back empty from value(), so "5" alone checks
            // an empty time and meet key.
            const QStringList texts = write.value->split(u',');
            const std::array<const FieldRange *, 3> entry{&EventNumber, &FieldRange::EntryTime, &MeetKey};
            for (std::size_t i = 0; i < entry.size(); ++i)
                parts.push_back({entry[i], texts.value(qsizetype(i))});
        }
        return parts;
    });
}
