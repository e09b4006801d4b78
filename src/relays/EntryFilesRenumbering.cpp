#include "relays/EntryFilesRenumbering.h"

#include "entries/MeetEntryFiles.h"
#include "entries/SquadEntryFile.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "meets/EntryFileOwner.h"
#include "meets/EventRenumbering.h"
#include "meets/ExchangeFiles.h"
#include "meets/MeetEntryFolder.h"
#include "relays/RelayEntry.h"
#include "relays/RelayEventEntry.h"

#include <QDir>

#include <limits>
#include <QFileInfo>
#include <QStringList>

namespace {

// A count of relays.ini; one that is no number is 0 here
// (nothing renumbered or counted), and the relays' reader names it.
int relaysFileCount(const QString &text)
{
    return Numbers::storedWhole(text, 0, std::numeric_limits<qint16>::max()).value_or(0);
}

QString droppedTeamsText(const Profile::Snapshot &stored, const QString &section, qint16 event)
{
    const int teams = std::min<int>(RelayEntry::MaxTeams, relaysFileCount(stored.getProfile(section, QStringLiteral("Teams"), QStringLiteral("0"))));
    QStringList letters;
    for (int j = 1; j <= teams; ++j)
        letters << RelayEntry::letterOf(j);
    return QStringLiteral("relay teams %1 of event %2").arg(letters.join(QStringLiteral(", "))).arg(event);
}

} // namespace

bool EntryFilesRenumbering::renumberRelays(const QString &path, const EventRenumbering &renumbering, QStringList &dropped,
                                           QString &error, ReplacingFileSet *set, bool writeFile)
{
    // Too large to read: left as it is.
    if (error = SizeLimitedFile::refusalOf(path); !error.isEmpty())
        return false;
    Profile relaysFile;
    relaysFile.setFilename(path);
    const Profile::Snapshot stored = relaysFile.snapshot();
    const int events = relaysFileCount(stored.getProfile(QStringLiteral("Meet"), QStringLiteral("Relays"), QStringLiteral("0")));
    std::vector<Profile::Write> sections;
    int kept = 0;
    bool changed = false;
    for (int i = 1; i <= events; ++i) {
        const QString section = RelayEventEntry::sectionName(i);
        const std::optional<qint32> event =
            Numbers::storedWhole(stored.getProfile(section, QStringLiteral("Event"), QStringLiteral("1")), 0, std::numeric_limits<qint16>::max());
        // An event that is no number stays as it is, for the reader to name.
        const qint16 old = qint16(event.value_or(0));
        const qint16 now = event ? renumbering.newNumber(old) : old;
        changed = changed || now != old;
        if (event && now == 0) {
            dropped << droppedTeamsText(stored, section, old);
            continue;
        }
        const QString keptSection = RelayEventEntry::sectionName(++kept);
        for (const auto &[key, value] : stored.sectionKeys(section)) {
            const bool eventKey = key.compare(QStringLiteral("Event"), Qt::CaseInsensitive) == 0;
            sections.push_back({keptSection, key, eventKey && event ? Numbers::str(int(now)) : value});
        }
    }
    // Following the meet, the file is made for its events as they are now
    // (one that says none, and moves nothing, stays as it is).
    const QString madeFor = EntryFileOwner::readFrom(stored).events();
    const bool eventsChanged = !madeFor.isEmpty() && madeFor != renumbering.events();
    if ((!changed && !eventsChanged) || !writeFile)
        return true;
    // [Meet] stays as it was (the teams' course, whose file it is) but for
    // the count and the events it is made for.
    std::vector<Profile::Write> writes;
    for (const auto &[key, value] : stored.sectionKeys(QStringLiteral("Meet")))
        if (key.compare(QStringLiteral("Events"), Qt::CaseInsensitive) != 0)
            writes.push_back({QStringLiteral("Meet"), key,
                              key.compare(QStringLiteral("Relays"), Qt::CaseInsensitive) == 0 ? Numbers::str(kept) : value});
    if (stored.sectionKeys(QStringLiteral("Meet")).empty())
        writes.push_back({QStringLiteral("Meet"), QStringLiteral("Relays"), Numbers::str(kept)});
    writes.push_back({QStringLiteral("Meet"), QStringLiteral("Events"), renumbering.events()});
    writes.insert(writes.end(), sections.begin(), sections.end());
    return Profile::replaceFile(path, writes, &error, set);
}

namespace {

// Every entry file of the meet's of this club follows the renumbering
// (written in the set, or only read without one): what is dropped, and a
// line for each file that could not follow.
QStringList renumberEntryFiles(const MeetEntryFolder &entries, const EventRenumbering &renumbering, ReplacingFileSet *set,
                               QStringList &dropped)
{
    QStringList failed;
    for (const MeetEntryFolder::Found &found : entries.files()) {
        if (found.claim == EntryFileOwner::Claim::Other)
            continue;
        const QString &path = found.path;
        QString error;
        const bool written = found.kind == MeetEntryFolder::Kind::Relays
                                 ? EntryFilesRenumbering::renumberRelays(path, renumbering, dropped, error, set, set != nullptr)
                                 : SquadEntryFile::renumberEvents(path, renumbering, dropped, error, set, set != nullptr);
        if (!written)
            failed << QStringLiteral("Could not %1 %2: %3").arg(set ? QStringLiteral("write") : QStringLiteral("read"), path, error);
    }
    return failed;
}

// The meet's own files that say the events they were made for are made for
// the events as they are now; nothing else of them changes.
void restampEntryFiles(const MeetEntryFolder &entries, const QString &events, ReplacingFileSet &set)
{
    for (const MeetEntryFolder::Found &found : entries.files()) {
        if (found.claim == EntryFileOwner::Claim::Other || found.owner.events().isEmpty() || found.owner.events() == events)
            continue;
        Profile file;
        file.setFilename(found.path);
        file.putProfiles({{QStringLiteral("Meet"), QStringLiteral("Events"), events}}, &set);
    }
}

} // namespace

QStringList EntryFilesRenumbering::droppedBy(const EventRenumbering &renumbering)
{
    QStringList dropped;
    if (renumbering.folder().isEmpty() || !renumbering.changesAnything())
        return dropped;
    const MeetEntryFolder entries(renumbering.folder(), renumbering.owner());
    const QStringList unread = renumberEntryFiles(entries, renumbering, nullptr, dropped);
    return dropped + unread;
}

bool EntryFilesRenumbering::follow(const EventRenumbering &renumbering, ReplacingFileSet &set, QString &said)
{
    said.clear();
    const QString folder = renumbering.folder();
    if (folder.isEmpty())
        return true;
    QStringList dropped;
    // Only this meet's entry files of this club: another meet's or club's in
    // the folder keep their own numbers. An event changed where it stands
    // moves nothing, but the meet's own files are made for it from now on.
    const MeetEntryFolder entries(folder, renumbering.owner());
    // Where no number changes, a file that cannot follow keeps what it says
    // for its readers to check: the meet is saved all the same.
    if (!renumbering.changesAnything()) {
        restampEntryFiles(entries, renumbering.events(), set);
        return true;
    }
    const QStringList failed = renumberEntryFiles(entries, renumbering, &set, dropped);
    QStringList lines;
    if (!failed.isEmpty()) {
        lines << QStringLiteral("These entry files could not follow the new event numbers:") << failed;
    } else {
        if (!dropped.isEmpty())
            lines << QStringLiteral("These entries were of events deleted from the meet and were dropped:") << dropped;
        // Another club's finalized files too: its billing refuses them from now on.
        if (const QStringList others = entries.otherClubsNamed() + ExchangeFiles(folder, renumbering.owner()).otherClubsNamed();
            !others.isEmpty())
            lines << QStringLiteral("These entry files are another club's entry of this meet and keep the old event "
                                    "numbers:")
                  << others;
        // The files sent to meet software are made whole by a finalize:
        // rewriting them here would need the entry list and the roster.
        if (const QStringList finalized = MeetEntryFiles::ownWrittenIn(folder, renumbering.owner()); !finalized.isEmpty())
            lines << QStringLiteral("The entry files made before in %1 still give the events their old numbers; make "
                                    "them again (Enter team in meet, Finalize) before sending them: %2")
                         .arg(QDir::toNativeSeparators(folder), finalized.join(QStringLiteral(", ")));
    }
    said = lines.join(u'\r');
    return failed.isEmpty();
}
