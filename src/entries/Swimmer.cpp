/*
 * Builds, edits and counts one swimmer's individual entries for a meet. setKid reads the swimmer's
 * valid swims since a date and the swimmer record, keeps best times per stroke and distance in the
 * meet's course, takes the age, then walks the meet's events and lets EntryTimes choose an entry
 * time for each event the swimmer fits. setDB and setMeet must come first: database() and meet()
 * go through required when no pointer is set. Later calls edit entries by position from 1, mark
 * them once per fee count, and retake identity from the record for a swimmer read back from a
 * file.
 */
#include "entries/Swimmer.h"

#include "entries/EntryTimes.h"
#include "foundation/Numbers.h"
#include "foundation/Required.h"
#include "foundation/Setupdata.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "roster/ClassYear.h"
#include "roster/SwimmerAge.h"

#include <stdexcept>

namespace {

// The time held for a distance without a swim, and what getBestTime gives for anything not held.
constexpr float swimmerNT = 10000;

// The distances kept as best times of a built swimmer.
constexpr std::array<qint16, 4> bestTimeDistances{25, 50, 100, 200};

// Swims of meets strictly after the since date whose time packedTimeSql accepts; the ORDER BY is
// what loadBestTimes' single pass relies on, the fastest time first within a stroke, distance and
// course.
const QString EnteredSwimsQuery = QStringLiteral(
    "SELECT SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.courseKey, SwimEvents.swimtime, Meets.Meetkey "
    "FROM Meets INNER JOIN SwimEvents ON Meets.Meetkey = SwimEvents.meetKey "
    "WHERE SwimEvents.kidKey = ? AND date(Meets.MeetDate) > date(?) "
    "AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
    "ORDER BY SwimEvents.strokeKey, SwimEvents.Distance, SwimEvents.courseKey, SwimEvents.swimtime");

// The column order must match the indexes 0 to 9 that identityOf reads.
const QString SwimmerIdentityQuery = QStringLiteral(
    "SELECT Frname, Lname, Nickname, Initial, Birthday, Sex, Attached, IDNumber, SquadKey, Active "
    "FROM Kids WHERE KidKey = ?");

// The age that counts for the meet: at the age date, or the class year.
// The class-year choice handed in, else the settings file's.
bool classYearOf(const std::optional<bool> &handedIn) { return handedIn ? *handedIn : Setupdata().UseClassYear(); }

// Nothing for a swimmer without a birthday: no age is guessed for them.
std::optional<qint16> enteredAge(const QDate &birthday, const QDate &ageDate, bool classYear)
{
    // In class-year mode the position plus one is the age, whatever the age date and without
    // checking the birthday here.
    if (classYear)
        return qint16(ClassYear::positionOf(birthday) + 1);
    // Without a valid age date a known birthday gives age 0, not nothing.
    if (!ageDate.isValid())
        return SwimmerAge::isKnown(birthday) ? std::optional<qint16>(0) : std::nullopt;
    const std::optional<int> age = SwimmerAge::on(birthday, ageDate);
    return age ? std::optional<qint16>(Numbers::toInteger(*age)) : std::nullopt;
}

} // namespace

Swimmer::Swimmer() = default;
Swimmer::~Swimmer() = default;

Database &Swimmer::database() const { return required(m_db, "database of the entered swimmer"); }

const Meet &Swimmer::meet() const { return required(m_meet, "meet of the entered swimmer"); }

void Swimmer::clearCounted()
{
    // The entries' marks are cleared too, so countUnscratched counts each of them again.
    m_counted = false;
    for (const auto &entry : m_entries)
        entry->setCounted(false);
}

bool Swimmer::isCounted()
{
    // Gives the mark as it was and sets it, so only the first call after clearCounted returns
    // false.
    const bool before = m_counted;
    m_counted = true;
    return before;
}

void Swimmer::setConvert(bool convert, bool nonconforming, const Conversions *conversions)
{
    m_convert = convert;
    m_nonconforming = nonconforming;
    m_conversions = conversions;
}

void Swimmer::setMeet(const Meet &meet, bool allowNT)
{
    m_meet = &meet;
    m_allowNT = allowNT;
}

bool Swimmer::isInEvent(qint16 eventNumber, kidEntry *&entry) const
{
    // No early exit: the loop goes on so entry ends at the last match; entry is left untouched
    // when none matches.
    bool found = false;
    for (const auto &candidate : m_entries)
        if (candidate->Eventnum() == eventNumber) {
            entry = candidate.get();
            found = true;
        }
    return found;
}

kidEntry &Swimmer::entryAt(int position) const
{
    // Positions run from 1, so 0 and anything past the last entry throw.
    if (position < 1 || std::size_t(position) > m_entries.size())
        throw std::out_of_range("Invalid entry position " + std::to_string(position));
    return *m_entries[std::size_t(position - 1)];
}

kidEntry &Swimmer::getEntry(int position) const { return entryAt(position); }

void Swimmer::setSeed(int position, const QString &timeText) { entryAt(position).changeTime(timeText); }

void Swimmer::setScratch(int position, bool flag) { entryAt(position).setScratch(flag); }

void Swimmer::setCourse(int position, qint16 courseKey) { entryAt(position).setCourse(courseKey); }

void Swimmer::clearScratch(int position) { entryAt(position).setScratch(false); }

void Swimmer::setBonus(int position, bool flag) { entryAt(position).setBonus(flag); }

void Swimmer::compScratch(int position)
{
    // Only positions of 0 and below are ignored here; one past the end still throws through
    // entryAt.
    if (position > 0) {
        kidEntry &entry = entryAt(position);
        entry.setScratch(!entry.isScratched());
    }
}

void Swimmer::compBonus(int position)
{
    if (position > 0)
        entryAt(position).compBonus();
}

void Swimmer::addEntry(std::unique_ptr<kidEntry> entry)
{
    m_entries.push_back(std::move(entry));
    // The count follows the vector after each add.
    m_entryCount = Numbers::toInteger(double(m_entries.size()));
}

void Swimmer::scratchAll()
{
    for (const auto &entry : m_entries)
        entry->setScratch(true);
}

bool Swimmer::hasUnscratchedEvents() const
{
    for (const auto &entry : m_entries)
        if (!entry->isScratched())
            return true;
    return false;
}

qint16 Swimmer::entryCount()
{
    // Refreshed on each call, since entries can be added or dropped in between.
    m_entryCount = Numbers::toInteger(double(m_entries.size()));
    return m_entryCount;
}

qint16 Swimmer::countUnscratched(bool distance)
{
    qint16 marked = 0;
    // An entry already counted is skipped, so repeated calls, or scratchedEntrycount and
    // scratchedDistanceCount together, count each entry once until clearCounted.
    for (const auto &entry : m_entries)
        if (!entry->isScratched() && entry->isDistance() == distance && !entry->isCounted()) {
            entry->setCounted(true);
            ++marked;
        }
    return marked;
}

qint16 Swimmer::scratchedEntrycount() { return countUnscratched(false); }

qint16 Swimmer::scratchedDistanceCount() { return countUnscratched(true); }

// No range check here; loadBestTimes calls it only with stroke keys 1 to 4.
Swimmer::BestTimes &Swimmer::bestOf(qint16 strokeKey) { return m_best[std::size_t(strokeKey - 1)]; }

const Swimmer::BestTimes &Swimmer::bestTimes(qint16 strokeKey) const
{
    static const BestTimes none;
    // Any other stroke key gives one shared empty list, so getBestTime falls to NT.
    return strokeKey >= 1 && strokeKey <= 4 ? m_best[std::size_t(strokeKey - 1)] : none;
}

float Swimmer::getBestTime(qint16 strokeKey, qint16 distance) const
{
    // Distances are matched as text: 100 looks for "100", the key loadBestTimes stored.
    const QString key = QString::number(distance);
    for (const auto &[name, time] : bestTimes(strokeKey))
        if (name == key)
            return time;
    return swimmerNT;
}

// Loading from the database.

void Swimmer::setKid(qint32 kidKey, const QDate &sinceDate, const QDate &ageDate)
{
    m_kidKey = kidKey;
    m_sinceDate = sinceDate;
    // The swims are read before the identity, so an unknown key still runs that query before
    // loadIdentity throws; m_kidKey and m_sinceDate must be set first, as openTimesQuery binds
    // them.
    const SwimRows swims = openTimesQuery();
    loadIdentity(kidKey);
    // Marked as the meet's course whether or not there are swims.
    m_bestCourseKey = meet().courseKey();
    // With no swims m_best keeps what it held (empty for a new swimmer), and getBestTime gives NT.
    if (!swims.empty())
        loadBestTimes(swims);
    // The age needs the birthday loadIdentity just took, and buildEvents needs the age and sex, so
    // this order holds.
    takeAge(enteredAge(m_birthday, ageDate, classYearOf(m_useClassYear)));
    buildEvents(swims);
}

// Read straight from the engine: the rows are only walked, never edited.
SwimRows Swimmer::openTimesQuery() const
{
    SwimRows swims;
    // The two values bind the two "?" in order: kid key, then since date.
    database().readRows(EnteredSwimsQuery, {m_kidKey, m_sinceDate}, [&swims](const Statement &rows) {
        swims.push_back({qint32(rows.columnInt64(0)), qint32(rows.columnInt64(1)), qint32(rows.columnInt64(2)),
                         rows.column(3).toFloat(), qint32(rows.columnInt64(4))});
    });
    return swims;
}

struct Swimmer::StoredIdentity
{
    QString firstName, lastName, nickname, initial, sex, idNumber;
    QDate birthday;
    bool attached = false;
    bool active = false;
    qint32 squadKey = 0;
};

std::optional<Swimmer::StoredIdentity> Swimmer::storedIdentity(qint32 kidKey) const
{
    std::optional<StoredIdentity> found;
    database().readRows(SwimmerIdentityQuery, {kidKey}, [&found](const Statement &row) {
        // Only the first row is kept should the key match more than one.
        if (!found)
            found = identityOf(row);
    });
    return found;
}

Swimmer::StoredIdentity Swimmer::identityOf(const Statement &row)
{
    // A NULL column becomes an empty string.
    const auto text = [&row](int column) { return row.columnIsNull(column) ? QString() : row.column(column).toString(); };
    StoredIdentity stored;
    stored.firstName = text(0);
    stored.lastName = text(1);
    stored.nickname = text(2);
    stored.initial = text(3);
    // Dates are stored as ISO text, with or without a time of day.
    stored.birthday = QDate::fromString(text(4).left(10), Qt::ISODate);
    stored.sex = text(5);
    stored.attached = row.columnInt64(6) != 0;
    stored.idNumber = text(7);
    stored.squadKey = qint32(row.columnInt64(8));
    stored.active = row.columnInt64(9) != 0;
    return stored;
}

// Who the swimmer is; attached is the entry's own choice and stays apart.
void Swimmer::setIdentity(const StoredIdentity &stored)
{
    m_firstName = stored.firstName;
    m_lastName = stored.lastName;
    m_nickname = stored.nickname;
    m_initial = stored.initial;
    m_birthday = stored.birthday;
    m_sex = stored.sex;
    m_idNumber = stored.idNumber;
    m_active = stored.active;
}

void Swimmer::loadIdentity(qint32 kidKey)
{
    const std::optional<StoredIdentity> stored = storedIdentity(kidKey);
    if (!stored)
        throw std::runtime_error(QStringLiteral("No swimmer has the key %1.").arg(kidKey).toStdString());
    setIdentity(*stored);
    // Attached is taken only on this first load; setIdentity leaves it, so takeStoredIdentity
    // keeps the entry's own choice.
    m_attached = stored->attached;
}

Swimmer::StoredMatch Swimmer::takeStoredIdentity(const QDate &ageDate)
{
    const std::optional<StoredIdentity> stored = storedIdentity(m_kidKey);
    if (!stored)
        return StoredMatch::NotStored;
    // A rename or a corrected birthday is the same swimmer; both at once is
    // not one the entry can be told to be.
    // A name the file does not give is no difference.
    const auto same = [](const QString &stored, const QString &inFile) {
        // Compared trimmed and case-insensitively: "ann " and "Ann" are the same name.
        return inFile.trimmed().isEmpty() || stored.trimmed().compare(inFile.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const bool sameName = same(stored->firstName, m_firstName) && same(stored->lastName, m_lastName);
    // Both the name and the birthday differing gives NotTheSame with nothing changed; a new name
    // with the old birthday, or the reverse, is taken.
    if (!sameName && stored->birthday != m_birthday)
        return StoredMatch::NotTheSame;
    // An unchanged birthday keeps the age the entry was made with, at
    // whatever age date was chosen then.
    if (stored->birthday != m_birthday)
        takeAge(enteredAge(stored->birthday, ageDate.isValid() ? ageDate : meet().MeetDate(), classYearOf(m_useClassYear)));
    setIdentity(*stored);
    // The squad key is taken here and not in setIdentity, so setKid leaves a key set by
    // setSquadkey as it was.
    m_squadKey = stored->squadKey;
    return StoredMatch::Taken;
}

bool Swimmer::fitsEvent(const clsEvents &event) const
{
    const QString sex = event.Sex();
    // "U" and "N" events take either sex; relays never fit here.
    return (sex == m_sex || sex == u"U" || sex == u"N") && !event.isRelay() && takesAge(event);
}

void Swimmer::takeAge(const std::optional<qint16> &age)
{
    // Without an age m_age holds 0 and m_hasAge is false.
    m_age = age.value_or(0);
    m_hasAge = age.has_value();
}

void Swimmer::forgetAgeWithoutBirthday()
{
    // Keeps the age as read when the birthday is known or class years count; otherwise the swimmer
    // has none.
    if (SwimmerAge::isKnown(m_birthday) || classYearOf(m_useClassYear))
        m_hasAge = true;
    else
        takeAge(std::nullopt);
}

QString Swimmer::ageText() const { return m_hasAge ? Numbers::str(int(m_age)) : QString(); }

// A swimmer without an age fits only an event that takes every age, in
// individual events and relays alike (matchAgeSex).
bool Swimmer::takesAge(const clsEvents &event) const { return m_hasAge ? event.ageOK(m_age) : event.isSenior(); }

// The senior minimum age compares an age: a swimmer without one is kept
// out of no open event by it, as the relays keep nobody out by it.
bool Swimmer::belowSeniorAge(const clsEvents &event) const
{
    return event.isSenior() && m_hasAge && m_age < m_minageSenior;
}

std::vector<qint16> Swimmer::dropUnfitEntries()
{
    std::vector<qint16> dropped;
    // An entry with no event stays; erase_if keeps the others in order.
    std::erase_if(m_entries, [&](const std::unique_ptr<kidEntry> &entry) {
        if (!entry->hasEvent() || fitsEvent(*entry->event()))
            return false;
        dropped.push_back(entry->Eventnum());
        return true;
    });
    m_entryCount = Numbers::toInteger(double(m_entries.size()));
    return dropped;
}

// The fastest swim of each kept distance in the meet's course, found in one
// forward pass over the ordered swims.
void Swimmer::loadBestTimes(const SwimRows &swims)
{
    // One row index runs through all strokes and distances, relying on the query's order. With
    // meet course 1 and rows (free, 50, course 2, 30.1), (free, 50, course 1, 31.0), (free, 100,
    // course 1, 70.0): free 25 stops at row 0 (distance 50 is past 25) and holds NT; free 50 skips
    // row 0 and takes 31.0, staying on row 1; free 100 passes row 1 and takes 70.0. Rows of other
    // distances are stepped over.
    m_meetCourseKey = meet().courseKey();
    std::size_t row = 0;
    for (qint16 strokeKey = 1; strokeKey <= 4; ++strokeKey) {
        BestTimes &best = bestOf(strokeKey);
        best.clear();
        for (const qint16 distance : bestTimeDistances) {
            float time = swimmerNT;
            for (; row < swims.size(); ++row) {
                const SwimRow &swim = swims[row];
                if (swim.strokeKey > strokeKey || (swim.strokeKey == strokeKey && swim.distance > distance))
                    break;
                if (swim.strokeKey == strokeKey && swim.distance == distance && swim.courseKey == m_meetCourseKey) {
                    time = swim.swimtime;
                    // The row is not advanced, so the next distance starts its search from this
                    // row.
                    break;
                }
            }
            best.emplace_back(QString::number(distance), time);
        }
    }
}

void Swimmer::buildEvents(const SwimRows &swims)
{
    const Meet &entered = meet();
    m_meetCourseKey = entered.courseKey();
    EntryTimes choice;
    for (qint16 position = 1; position <= entered.eventCount(); ++position) {
        const Meet::EventPtr event = entered.getEvent(position);
        // Events outside the swimmer's sex or age, relays, and senior events below the senior
        // minimum age get no entry.
        if (!fitsEvent(*event) || belowSeniorAge(*event))
            continue;
        // The same EntryTimes is set up again for each event; its problems are read only once,
        // after the loop.
        choice.setConvert(m_convert, m_nonconforming, m_conversions);
        choice.setRec(swims, m_meetCourseKey, m_allowNT, m_sex);
        float time = 0;
        qint16 courseKey = 0;
        // An event for which no usable time is found gets no entry.
        if (!choice.time_OK(*event, time, courseKey, entered))
            continue;
        auto entry = std::make_unique<kidEntry>();
        entry->setEvent(entered, event);
        entry->setTime(time);
        entry->setMeetkey(choice.meetKey());
        entry->setCourse(courseKey);
        addEntry(std::move(entry));
    }
    for (const QString &problem : choice.problems()) {
        // m_problems outlives this call, so a problem already held is not added again.
        if (!m_problems.contains(problem))
            m_problems << problem;
    }
}

QStringList Swimmer::conversionProblems() const
{
    QStringList named;
    for (const QString &problem : m_problems)
        named << problem + QStringLiteral(": the time of %1 %2 was not used").arg(m_nickname, m_lastName);
    return named;
}

// Events.

std::vector<Meet::EventPtr> Swimmer::getEvents() const
{
    std::vector<Meet::EventPtr> events;
    const Meet &entered = meet();
    for (qint16 position = 1; position <= entered.eventCount(); ++position) {
        Meet::EventPtr event = entered.getEvent(position);
        // Unlike fitsEvent, only events of the swimmer's own sex count, not "U" or "N".
        if (event->Sex() == m_sex && !event->isRelay() && takesAge(*event))
            events.push_back(std::move(event));
    }
    return events;
}

std::vector<Meet::EventPtr> Swimmer::getUnenteredEvents() const
{
    std::vector<Meet::EventPtr> events;
    for (Meet::EventPtr &event : getEvents()) {
        kidEntry *entry = nullptr;
        if (!isInEvent(event->eventnumber(), entry))
            events.push_back(std::move(event));
    }
    return events;
}

bool Swimmer::matchAgeSex(const clsEvents &event) const
{
    if (event.Sex() != m_sex && event.Sex() != u"N")
        return false;
    // Without an age only the events that take every age match.
    if (!m_hasAge)
        return takesAge(event);
    // An and-over event takes any age at or above its minimum, past its maximum too.
    return event.isSenior() || (event.minage() <= m_age && m_age <= event.maxage())
           || (event.isOver() && m_age >= event.minage());
}

QString Swimmer::getID() const
{
    // Read afresh each call rather than from m_idNumber; a NULL gives an empty string.
    const QVariant id = database().scalar(QStringLiteral("SELECT IDNumber FROM Kids WHERE KidKey = ?"), {m_kidKey});
    return id.toString().toUpper();
}

QString Swimmer::cellValue(int row, int column) const
{
    // A row outside the entries gives an empty cell.
    if (row < 0 || std::size_t(row) >= m_entries.size())
        return {};
    const kidEntry &entry = *m_entries[std::size_t(row)];
    const auto formatted = [](float value) {
        times time(4000);
        time.setSingle(value);
        return time.getFormatted();
    };
    switch (column) {
    case 0: return Numbers::str(int(entry.Eventnum()));
    case 1: return Numbers::str(int(entry.dist()));
    case 2: return entry.Strokename();
    case 3: return formatted(entry.getTime());
    case 4: return QString::number(entry.getCourseKey());
    case 5: return entry.isScratched() ? QStringLiteral("X") : QStringLiteral(" ");
    case 6: return entry.getBonus() ? QStringLiteral("B") : QStringLiteral(" ");
    case 7: return u'(' + formatted(entry.slowcut()) + u')';
    default: return {};
    }
}
