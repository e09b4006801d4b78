#include "entries/SquadEntryFile.h"

#include "entries/SquadFileFields.h"
#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/WrittenFields.h"
#include "meets/EventRenumbering.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "meets/SafeFileName.h"
#include "platform/Folders.h"

#include <QFileInfo>
#include <QHash>

#include <optional>


namespace {

const QString &SquadNameKey = SquadFileFields::SquadName;
const QString &SquadFileMeetSection = SquadFileFields::MeetSection;

// One entry of a swimmer's section: "Event i" and, when present, "Bonus i"
// and "Course i".
struct SquadFileEntryKeys
{
    QString event;
    std::optional<QString> bonus;
    std::optional<QString> course;
};

QString squadFileEntryKey(const char *name, int i) { return QString::fromLatin1(name) + Numbers::str(i); }

// The section's keys by their name in lower case.
QHash<QString, QString> squadFileSectionValues(const Profile::Snapshot &file, const QString &section)
{
    QHash<QString, QString> values;
    for (const auto &[key, value] : file.sectionKeys(section))
        values.insert(key.toLower(), value);
    return values;
}

std::optional<QString> squadFileValue(const QHash<QString, QString> &values, const QString &key)
{
    const auto found = values.constFind(key.toLower());
    return found == values.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

// A swimmer's entries, their events moved to the new numbers.
struct RenumberedEntries
{
    std::vector<SquadFileEntryKeys> kept; // in order; a deleted event's left out
    bool changed = false;
};

RenumberedEntries renumberedEntries(const QHash<QString, QString> &values, int count,
                                    const EventRenumbering &renumbering, QStringList &dropped)
{
    const QString name = squadFileValue(values, QStringLiteral("FirstName")).value_or(QString()) + u' '
                         + squadFileValue(values, QStringLiteral("LastName")).value_or(QString());
    RenumberedEntries entries;
    for (int i = 1; i <= count; ++i) {
        SquadFileEntryKeys entry{squadFileValue(values, squadFileEntryKey("Event", i)).value_or(QString()),
                                 squadFileValue(values, squadFileEntryKey("Bonus", i)),
                                 squadFileValue(values, squadFileEntryKey("Course", i))};
        const qsizetype comma = entry.event.indexOf(u',');
        const std::optional<qint16> number = kidEntry::eventNumberIn(entry.event);
        if (comma < 0 || !number) {
            // A damaged value stays for the reader to say so.
            entries.kept.push_back(entry);
            continue;
        }
        const qint16 old = *number;
        const qint16 now = renumbering.newNumber(old);
        if (now != old)
            entries.changed = true;
        if (now == 0) {
            dropped << QStringLiteral("%1 in event %2").arg(name.trimmed()).arg(old);
            continue;
        }
        entry.event = Numbers::str(int(now)) + entry.event.mid(comma);
        entries.kept.push_back(entry);
    }
    return entries;
}

// The section's entries 1 to count rewritten: the kept ones first, the
// keys after them removed.
void writeEntries(const QString &section, int count, const std::vector<SquadFileEntryKeys> &kept,
                  std::vector<Profile::Write> &writes)
{
    for (int i = 1; i <= count; ++i) {
        const bool stays = std::size_t(i) <= kept.size();
        const SquadFileEntryKeys none;
        const SquadFileEntryKeys &entry = stays ? kept[std::size_t(i - 1)] : none;
        writes.push_back({section, squadFileEntryKey("Event", i), stays ? std::optional<QString>(entry.event) : std::nullopt});
        writes.push_back({section, squadFileEntryKey("Bonus", i), entry.bonus});
        writes.push_back({section, squadFileEntryKey("Course", i), entry.course});
    }
    writes.push_back({section, QStringLiteral("EventCount"), Numbers::str(int(kept.size()))});
}

// The writes that move one swimmer's entries; none when no number changes.
void renumberSection(const Profile::Snapshot &stored, const QString &section, const EventRenumbering &renumbering,
                     QStringList &dropped, std::vector<Profile::Write> &writes)
{
    const QHash<QString, QString> values = squadFileSectionValues(stored, section);
    // A count that is no number moves nothing: the reader leaves that swimmer out, named.
    const int count = SquadFileFields::entryCount(stored, section).value_or(0);
    const RenumberedEntries entries = renumberedEntries(values, count, renumbering, dropped);
    if (entries.changed)
        writeEntries(section, count, entries.kept, writes);
}

} // namespace

QString SquadEntryFile::pathFor(const QString &meetFolder, const QString &squadName)
{
    return Folders::join(meetFolder, SafeFileName::root(squadName) + QStringLiteral(".ini"));
}

QString SquadEntryFile::squadNameOf(const QString &path)
{
    if (!SizeLimitedFile::refusalOf(path).isEmpty())
        return QFileInfo(path).completeBaseName();
    Profile squadFile;
    squadFile.setFilename(path);
    const QString kept = squadFile.getProfile(SquadFileMeetSection, SquadNameKey, QString());
    if (!kept.isEmpty())
        return kept;
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

QString SquadEntryFile::fileOf(const MeetEntryFolder &folder, qint32 squadKey, const QString &squadName,
                               const QStringList &taken)
{
    using Claim = EntryFileOwner::Claim;
    const auto free = [&taken](const MeetEntryFolder::Found &found) {
        return found.kind == MeetEntryFolder::Kind::Squad && !taken.contains(found.path);
    };
    for (const MeetEntryFolder::Found &found : folder.files())
        if (free(found) && found.claim == Claim::Own && found.owner.squadKey() == squadKey)
            return found.path;
    const QString named = QFileInfo(pathFor(folder.folder(), squadName)).absoluteFilePath();
    if (const MeetEntryFolder::Found *found = folder.find(named);
        found && free(*found) && found->claim != Claim::Other && !found->owner.squadKey())
        return found->path;
    return folder.freePath(SafeFileName::root(squadName), folder.meet().withSquad(squadKey));
}

int SquadEntryFile::save(const QString &path, const QString &squadName, const Meet &meet,
                         const std::vector<Swimmer *> &swimmers, const std::vector<KeptSection> &kept, QString *error,
                         const std::optional<EntryFileOwner> &owner)
{
    // A file the reader refused holds what it could not read: never saved over.
    if (const QString refused = SizeLimitedFile::refusalOf(path); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return -1;
    }
    // The file says the events it was made for: read against a meet whose
    // events changed since, nothing of it is taken as the new ones.
    const EntryFileOwner writer = owner.value_or(EntryFileOwner::ofMeetsClub(meet)).withEventsOf(meet);
    if (QFileInfo::exists(path)) {
        const EntryFileOwner stored = EntryFileOwner::readFrom(path);
        if (writer.claimOn(stored, QFileInfo(path).absolutePath()) == EntryFileOwner::Claim::Other) {
            if (error)
                *error = QStringLiteral("it is not written over: ") + writer.whose(stored);
            return -1;
        }
    }
    std::vector<Profile::Write> writes;
    writes.push_back({SquadFileMeetSection, SquadFileFields::MeetName, meet.Meetname()});
    writes.push_back({SquadFileMeetSection, SquadFileFields::MeetDate, DateText::format(meet.MeetDate(), QStringLiteral("mm-dd-yyyy"))});
    const std::vector<Profile::Write> ownerKeys = writer.writes();
    writes.insert(writes.end(), ownerKeys.begin(), ownerKeys.end());
    // The squad's name, for a file that is not named after it.
    if (QFileInfo(path).fileName() != SafeFileName::root(squadName) + QStringLiteral(".ini") || SafeFileName::needed(squadName))
        writes.push_back({SquadFileMeetSection, SquadNameKey, squadName});
    // Whose the file is and the squad's name are read back; the meet's name
    // is there for the eye alone.
    if (const QStringList refused = SquadFileFields::unreadable({writes.begin() + 1, writes.end()}); !refused.isEmpty()) {
        if (error)
            *error = QStringLiteral("the file cannot hold what says whose it is: ") + refused.join(QStringLiteral("; "));
        return -1;
    }
    int n = 0;
    for (Swimmer *swimmer : swimmers) {
        const auto swimmerWrites = swimmer->entryWrites(n + 1);
        if (!swimmerWrites)
            continue;
        // What the reader would not take back is never written: the file
        // stays as it was, and the swimmer and values are named.
        if (const QStringList refused = SquadFileFields::unreadable(*swimmerWrites); !refused.isEmpty()) {
            if (error)
                *error = QStringLiteral("the entry of %1 holds values the file cannot: %2")
                             .arg(swimmer->FirstName() + u' ' + swimmer->LastName(), refused.join(QStringLiteral("; ")));
            return -1;
        }
        ++n;
        writes.insert(writes.end(), swimmerWrites->begin(), swimmerWrites->end());
    }
    std::vector<Profile::Write> keptWrites;
    for (const KeptSection &section : kept) {
        ++n;
        const QString name = QStringLiteral("Swimmer") + Numbers::str(n);
        for (const auto &[key, value] : section)
            keptWrites.push_back({name, key, value});
    }
    // A section kept as it stood goes back with every letter it had (one a
    // text editor wrote in UTF-8 would go out as "?"); its length is its own.
    const auto whole = [](const Profile::Write &) { return true; };
    if (const QStringList refused = WrittenFields::unkeptTexts(keptWrites, whole); !refused.isEmpty()) {
        if (error)
            *error = QStringLiteral("a swimmer's section that could not be read, kept as it stands, holds what the file "
                                    "cannot: ") + refused.join(QStringLiteral("; "));
        return -1;
    }
    writes.insert(writes.end(), keptWrites.begin(), keptWrites.end());
    writes.push_back({SquadFileMeetSection, SquadFileFields::EntryCountKey, Numbers::str(n)});
    if (const QStringList refused = SquadFileFields::unreadable({writes.back()}); !refused.isEmpty()) {
        if (error)
            *error = QStringLiteral("the entry holds more swimmers than the file can: ") + refused.join(QStringLiteral("; "));
        return -1;
    }

    if (!Profile::replaceFile(path, writes, error))
        return -1;
    return n;
}

bool SquadEntryFile::renumberEvents(const QString &path, const EventRenumbering &renumbering, QStringList &dropped,
                                    QString &error, ReplacingFileSet *set, bool writeFile)
{
    if (error = SizeLimitedFile::refusalOf(path); !error.isEmpty())
        return false;
    Profile squadFile;
    squadFile.setFilename(path);
    const Profile::Snapshot stored = squadFile.snapshot();
    const int swimmers = SquadFileFields::swimmerCount(stored);
    std::vector<Profile::Write> writes;
    for (int n = 1; n <= swimmers; ++n)
        renumberSection(stored, SquadFileFields::swimmerSection(n), renumbering, dropped, writes);
    // Following the meet, the file is made for its events as they are now
    // (one that says none, and moves nothing, stays as it is).
    const QString madeFor = EntryFileOwner::readFrom(stored).events();
    if ((!madeFor.isEmpty() || !writes.empty()) && madeFor != renumbering.events())
        writes.push_back({SquadFileMeetSection, QStringLiteral("Events"), renumbering.events()});
    if (writes.empty() || !writeFile)
        return true;
    if (!squadFile.putProfiles(writes, set)) {
        error = squadFile.errorString();
        return false;
    }
    return true;
}

std::vector<qint16> SquadEntryFile::eventsNamedIn(const Profile::Snapshot &file)
{
    std::vector<qint16> numbers;
    const int swimmers = SquadFileFields::swimmerCount(file);
    for (int n = 1; n <= swimmers; ++n) {
        const QString section = SquadFileFields::swimmerSection(n);
        const QHash<QString, QString> values = squadFileSectionValues(file, section);
        const int count = SquadFileFields::entryCount(file, section).value_or(0);
        for (int i = 1; i <= count; ++i)
            if (const std::optional<qint16> number =
                    kidEntry::eventNumberIn(squadFileValue(values, squadFileEntryKey("Event", i)).value_or(QString())))
                numbers.push_back(*number);
    }
    return numbers;
}
