/*
 * Holds a meet's relay teams as one RelayEventEntry per event, read from and saved to a profile
 * file. A caller sets the meet, lists its age groups and each group's relay events, then picks an
 * event by its place in that listing. setEvent makes that event's teams current, and rowCount,
 * cellValue, writeData and deleteRow work on them by zero-based row. m_entrants and m_db may be
 * null; the checks that need them are then skipped. Reading drops what the current meet cannot
 * take, with a message line for each, and saving refuses rather than writing a file the reader
 * would not read back.
 */
#include "relays/RelayEntries.h"

#include "entries/Swimmer.h"
#include "entries/SwimmerEntriesModel.h"
#include "entries/clsEntries.h"
#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/WrittenFields.h"
#include "foundation/course.h"
#include "foundation/file.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <stdexcept>

RelayEntries::RelayEntries() = default;
RelayEntries::~RelayEntries() = default;

// Every method that lists or checks events goes through here, so the meet must be set first, as
// loadRelays does.
const Meet &RelayEntries::meet() const
{
    if (!m_meet)
        throw std::logic_error("The relay entries have no meet.");
    return *m_meet;
}

// With no current teams, a freshly emptied m_noTeams is returned. It is reset on every such call,
// so edits made to it never reach m_eventEntries or the saved file.
RelayEventEntry &RelayEntries::getRelayEventEntry()
{
    if (m_hasTeams && m_currentTeams)
        return *m_currentTeams;
    m_noTeams = RelayEventEntry();
    return m_noTeams;
}

void RelayEntries::loadAgeGroups() { m_ageGroups = meet().findAgeGroups(); }

// Reloads the groups from the meet. The returned lines are in the same order as m_ageGroups, so
// their one-based positions are what fillAgeRelays takes.
QStringList RelayEntries::fillAgeGroups()
{
    loadAgeGroups();
    QStringList lines;
    for (AgeGroup &group : m_ageGroups)
        lines << group.AgeString();
    return lines;
}

// m_listedEvents is cleared even for a group out of range, so a later setEvent on any position
// then finds no event.
QStringList RelayEntries::fillAgeRelays(int group)
{
    m_listedEvents.clear();
    QStringList lines;
    if (group < 1 || group > int(m_ageGroups.size()))
        return lines;
    const AgeGroup &ages = m_ageGroups[std::size_t(group - 1)];
    for (qint16 i = 1; i <= meet().eventCount(); ++i) {
        const Meet::EventPtr event = meet().getEvent(i);
        if (!event || !event->isRelay() || !ages.matchEvent(*event))
            continue;
        // One line per relay event of the group, pushed together with m_listedEvents so that line
        // positions and setEvent positions agree.
        lines << FormatMask::format(int(i), QStringLiteral("## ")) + event->Sex() + u'\t' + event->AgeString()
                     + Numbers::str(int(event->Distance())) + u'\t' + event->stroke();
        m_listedEvents.push_back(event);
    }
    return lines;
}

// A linear search returning the first entry with that event number, or null when none has it.
RelayEventEntryPtr RelayEntries::findEventEntry(qint16 eventNumber) const
{
    for (const RelayEventEntryPtr &entry : m_eventEntries)
        if (entry->getEventNumber() == eventNumber)
            return entry;
    return {};
}

void RelayEntries::removeEventEntry(qint16 eventNumber)
{
    std::erase_if(m_eventEntries, [eventNumber](const RelayEventEntryPtr &entry) { return entry->getEventNumber() == eventNumber; });
}

// position is one-based into m_eventEntries in the order teams were read or created, not an event
// number.
RelayEventEntryPtr RelayEntries::getRevEntry(int position) const
{
    if (position < 1 || position > count())
        return {};
    return m_eventEntries[std::size_t(position - 1)];
}

// Everything is reset first, so an out-of-range position leaves no event and no teams. An event
// with no stored entry leaves m_hasTeams false until createRelays makes one.
void RelayEntries::setEvent(int position)
{
    m_hasTeams = false;
    m_currentTeams.reset();
    m_currentEvent.reset();
    if (position < 1 || position > int(m_listedEvents.size()))
        return;
    m_currentEvent = m_listedEvents[std::size_t(position - 1)];
    m_currentTeams = findEventEntry(m_currentEvent->eventnumber());
    m_hasTeams = m_currentTeams != nullptr;
}

// Counts the entry list's swimmers who fit the event's age and sex and who are relay-only or still
// hold an unscratched event. Returns 0 without an entry list or current event.
qint16 RelayEntries::getEntrants() const
{
    if (!m_entrants || !m_currentEvent)
        return 0;
    qint16 entrants = 0;
    for (int i = 1; i <= m_entrants->count(); ++i) {
        const Swimmer &swimmer = m_entrants->getSwimmer(i);
        if (swimmer.matchAgeSex(*m_currentEvent) && (swimmer.relayOnly() || swimmer.hasUnscratchedEvents()))
            ++entrants;
    }
    return entrants;
}

// Replaces any teams of the current event with new empty ones, named by letterOf from 1 up. The
// count is capped at MaxTeams: asking for 3 gives the teams of letters 1 to 3, and earlier
// swimmers and times are lost. A count of 0 or less still stores and selects an entry, with no
// teams.
void RelayEntries::createRelays(qint16 teams)
{
    if (!m_currentEvent)
        return;
    const qint16 number = m_currentEvent->eventnumber();
    removeEventEntry(number);
    auto entry = std::make_shared<RelayEventEntry>();
    entry->setEventNumber(number);
    for (int i = 1; i <= std::min<int>(teams, RelayEntry::MaxTeams); ++i) {
        auto team = std::make_shared<RelayEntry>();
        team->setName(RelayEntry::letterOf(i));
        entry->addEntry(team);
    }
    m_eventEntries.push_back(entry);
    m_currentTeams = entry;
    m_hasTeams = true;
}

// Besides counting, makes the event's stored entry current. When there is none it returns 0 and
// leaves the current state untouched.
qint16 RelayEntries::getEntryCount()
{
    if (!m_currentEvent)
        return 0;
    const RelayEventEntryPtr entry = findEventEntry(m_currentEvent->eventnumber());
    if (!entry)
        return 0;
    m_currentTeams = entry;
    m_hasTeams = true;
    return qint16(entry->count());
}

int RelayEntries::rowCount() const { return m_hasTeams && m_currentTeams ? m_currentTeams->count() : 0; }

// row is zero-based and the team index is row + 1. Column 0 gives the team's name, column 1 its
// time formatted by times, and every other column is empty.
QString RelayEntries::cellValue(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const RelayEntryPtr team = m_currentTeams->getRelayEntry(row + 1);
    if (column == 0)
        return team->getName();
    if (column != 1)
        return {};
    float time = team->getTime();
    times shown(4000);
    shown.setSingle(time);
    return shown.getFormatted();
}

bool RelayEntries::writeData(int row, const QString &timeText)
{
    // A row out of range, or a text seedTimeRefusal rejects, changes nothing and returns false.
    if (row < 0 || row >= rowCount() || !SwimmerEntriesModel::seedTimeRefusal(timeText.trimmed(), QString()).isEmpty())
        return false;
    // The time as typed or shown: "1:05.32" is 1:05.32, not 1.
    times typed(4000);
    // A text that is no time leaves no time (0).
    const float time = typed.setText(timeText.trimmed()) ? typed.getSingle() : 0;
    // The typed time is the team's, as "Use this time as entry time" makes
    // it: computed legs would otherwise put their sum back.
    m_currentTeams->getRelayEntry(row + 1)->useAsEntryTime(time);
    return true;
}

// Rows out of range are ignored.
void RelayEntries::deleteRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_currentTeams->deleteEntry(row + 1);
}

// Checks run in order before anything is written: the size refusal, then the ownership claim, then
// the values the reader would refuse. Any refusal leaves the file as it was. error may be null, in
// which case the reason is dropped.
bool RelayEntries::saveRelays(const QString &fileName, QString *error, const std::optional<EntryFileOwner> &owner)
{
    // A file the reader refused holds teams it could not read: never saved over.
    if (const QString refused = SizeLimitedFile::refusalOf(fileName); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    // Ownership is checked only when an owner is given and the file already exists; a new file is
    // written without this check.
    if (owner && QFileInfo::exists(fileName)) {
        const EntryFileOwner stored = EntryFileOwner::readFrom(fileName);
        if (owner->claimOn(stored, QFileInfo(fileName).absolutePath()) == EntryFileOwner::Claim::Other) {
            if (error)
                *error = QStringLiteral("it is not written over: ") + owner->whose(stored);
            return false;
        }
    }
    std::vector<Profile::Write> writes;
    // The count is of m_eventEntries, matching the positions 1 to count under which each entry
    // writes its section.
    writes.push_back({QStringLiteral("Meet"), QStringLiteral("Relays"), Numbers::str(int(count()))});
    if (owner) {
        // The events the teams were made for, read back against the meet's.
        const std::vector<Profile::Write> keys = (m_meet ? owner->withEventsOf(*m_meet) : *owner).writes();
        writes.insert(writes.end(), keys.begin(), keys.end());
    }
    // The course the teams' times are of: read back for a meet of another
    // course, they are none of its times.
    if (m_meet)
        writes.push_back({QStringLiteral("Meet"), QStringLiteral("Course"), ::course().getCourseString(m_meet->courseKey())});
    // Sections are numbered by position on every save, so gaps left by removed events close up.
    for (int i = 1; i <= count(); ++i)
        m_eventEntries[std::size_t(i - 1)]->saveentry(i, writes);
    // What the reader would not take back is never written: the file stays
    // as it was, and the values are named.
    if (const QStringList refused = WrittenFields::unkeptTexts(writes, &EntryFileOwner::isOwnerKey)
                                    + WrittenFields::unreadable(writes, RelayEntry::writtenFields);
        !refused.isEmpty()) {
        if (error)
            *error = QStringLiteral("the teams hold values the file cannot: ") + refused.join(QStringLiteral("; "));
        return false;
    }
    // Returns the result of replaceFile, with error filled by it.
    return Profile::replaceFile(fileName, writes, error);
}

QStringList RelayEntries::readRelays(const file &relaysFile)
{
    if (const QString refused = SizeLimitedFile::refusalOf(relaysFile.getFile()); !refused.isEmpty()) {
        // The teams are cleared so nothing of the refused file is shown. saveRelays refuses the
        // same file, so it is not overwritten either.
        m_eventEntries.clear();
        m_currentTeams.reset();
        m_hasTeams = false;
        return {QStringLiteral("Could not read the relay teams file %1: %2. It is left as it is and not saved over "
                               "until it is fixed or removed.").arg(QDir::toNativeSeparators(relaysFile.getFile()), refused)};
    }
    Profile settings;
    settings.setFilename(relaysFile.getFile());
    const Profile::Snapshot stored = settings.snapshot();
    QStringList unread;
    const QString eventsText = stored.getProfile(QStringLiteral("Meet"), QStringLiteral("Relays"), QStringLiteral("0"));
    const std::optional<qint32> events = Numbers::storedWhole(eventsText, 0, std::numeric_limits<qint16>::max());
    // A count that is no number is reported and taken as 0, so no section is read.
    if (!events)
        unread << RelayEntry::unreadValue(QStringLiteral("Meet"), QStringLiteral("Relays"), eventsText, QStringLiteral("0"));
    // Earlier teams are cleared before reading. Sections go into a separate list first, so a file
    // made for changed events is rejected whole and leaves the meet with no teams.
    m_eventEntries.clear();
    m_currentTeams.reset();
    m_hasTeams = false;
    std::vector<RelayEventEntryPtr> read;
    std::vector<qint16> numbers;
    for (int i = 1; i <= events.value_or(0); ++i) {
        read.push_back(std::make_shared<RelayEventEntry>());
        read.back()->readEntry(i, stored, unread);
        numbers.push_back(read.back()->getEventNumber());
    }
    // Made for events the meet has changed since (another club's
    // renumbering, a new meet file): its teams would swim other events.
    if (const std::optional<qint16> changed = m_meet ? EntryFileOwner::readFrom(stored).firstEventChanged(*m_meet, numbers)
                                                     : std::nullopt)
        return {QStringLiteral("The relay teams file %1 was not read: it was made for other events than the meet has "
                               "now (its event %2 has changed since). None of its teams is taken as the meet's events "
                               "now; the next save of the relay teams replaces it.")
                    .arg(QDir::toNativeSeparators(relaysFile.getFile()))
                    .arg(*changed)};
    // Filtering against the meet happens only after the whole file was accepted.
    QStringList leftOut;
    for (const RelayEventEntryPtr &entry : read) {
        const qint16 number = entry->getEventNumber();
        // Teams on an event that is not a relay of this meet would go out as
        // another event's entries.
        const Meet::EventPtr event = m_meet ? m_meet->getEvent(number) : nullptr;
        // Without a meet every section is kept. An event the meet lacks or that is not a relay is
        // skipped, with a message only when it held teams.
        if (m_meet && (!event || !event->isRelay())) {
            if (entry->count() > 0)
                leftOut << QStringLiteral("The relay teams of event %1 were left out: the meet has no relay event %1 now.").arg(number);
            continue;
        }
        // An event named twice keeps its first section.
        if (!findEventEntry(number))
            m_eventEntries.push_back(entry);
    }
    // Messages follow in order: left-out events, times of another course, unreadable values, then
    // swimmers dropped.
    leftOut << dropTimesOfAnotherCourse(stored.getProfile(QStringLiteral("Meet"), QStringLiteral("Course"), QString()));
    if (!unread.isEmpty())
        leftOut << QStringLiteral("Could not read everything in the relay teams file %1:\n%2")
                       .arg(QDir::toNativeSeparators(relaysFile.getFile()), unread.join(u'\n'));
    return leftOut << dropSwimmersNoLongerStored();
}

// Times summed for a meet of another course (its seed course changed since)
// would go out as times of this one: the teams keep their swimmers, without
// a time, and the user is told. A file that names no course is taken as it is.
QStringList RelayEntries::dropTimesOfAnotherCourse(const QString &timesCourse)
{
    // When the file's course reads as a different key than the meet's, every team's time is
    // dropped. Only teams that had a time are named in the message; with none named, nothing is
    // said.
    if (!m_meet || timesCourse.isEmpty() || ::course::read(timesCourse) == m_meet->courseKey())
        return {};
    QStringList teams;
    for (const RelayEventEntryPtr &event : m_eventEntries)
        for (int t = 1; t <= event->count(); ++t) {
            RelayEntry &team = *event->getRelayEntry(t);
            if (team.hasTime())
                teams << QStringLiteral("%1 of event %2").arg(team.getName()).arg(event->getEventNumber());
            team.dropTime();
        }
    if (teams.isEmpty())
        return {};
    return {QStringLiteral("The relay times saved were %1 times and the meet is %2 now: relay teams %3 keep their "
                           "swimmers and have no entry time (NT) until they are computed or picked again.")
                .arg(timesCourse.toUpper(), ::course().getCourseString(m_meet->courseKey()), teams.join(QStringLiteral(", ")))};
}

// Each team is checked twice. Swimmers missing from Kids give at most one line per team, however
// many were removed. Swimmers the event no longer fits are then named one line each. Without m_db
// only the second check runs.
QStringList RelayEntries::dropSwimmersNoLongerStored()
{
    QStringList dropped;
    for (const RelayEventEntryPtr &event : m_eventEntries)
        for (int t = 1; t <= event->count(); ++t) {
            RelayEntry &team = *event->getRelayEntry(t);
            const QString where = QStringLiteral("Relay team %1 of event %2").arg(team.getName()).arg(event->getEventNumber());
            const QString takenOff = QStringLiteral("the swimmer was taken off the team, whose time is now NT.");
            if (m_db) {
                // One count query per swimmer key checked.
                const auto gone = [this](qint32 kidKey) {
                    return m_db->scalar(QStringLiteral("SELECT count(*) FROM Kids WHERE KidKey = ?"), {kidKey}).toInt() == 0;
                };
                if (!team.dropSwimmers(gone).empty())
                    dropped << where + QStringLiteral(" named a swimmer who is no longer in the database: ") + takenOff;
            }
            for (const Swimmer *swimmer : dropUnfitSwimmers(event->getEventNumber(), team))
                dropped << where + QStringLiteral(" named %1, whom the event does not take as the roster has the swimmer "
                                                  "now (%2, %3): ")
                                       .arg(swimmer->FirstName() + u' ' + swimmer->LastName(), swimmer->Sex(),
                                            swimmer->hasAge() ? QStringLiteral("age %1").arg(swimmer->getAge())
                                                              : QStringLiteral("no birthday stored"))
                               + takenOff;
        }
    return dropped;
}

// A swimmer is removed only when the entry list has them and they fail the event's age and sex.
// Keys the entry list lacks stay on the team. Without an entry list or the event, nothing is
// removed.
std::vector<const Swimmer *> RelayEntries::dropUnfitSwimmers(qint16 eventNumber, RelayEntry &team) const
{
    const Meet::EventPtr event = m_meet ? m_meet->getEvent(eventNumber) : nullptr;
    if (!m_entrants || !event)
        return {};
    // The entry list's swimmers are as the roster has them now (age and sex).
    std::vector<const Swimmer *> unfit;
    for (const qint32 kidKey : team.dropSwimmers([this, &event](qint32 kidKey) {
             const Swimmer *swimmer = m_entrants->find(kidKey);
             return swimmer && !swimmer->matchAgeSex(*event);
         }))
        unfit.push_back(m_entrants->find(kidKey));
    return unfit;
}

// The meet is set before reading because readRelays checks the file's events, courses and swimmers
// against m_meet.
QStringList RelayEntries::loadRelays(const Meet &meet, const QString &relaysFile)
{
    setMeet(meet);
    loadAgeGroups();
    file relays;
    relays.setFile(relaysFile);
    return readRelays(relays);
}
