/*
 * Holds a meet: its events (shared pointers numbered from 1 by position), sessions, seed course,
 * four prices, and its .vs4 and .vs6 files. readMeet first finishes any save of the folder that
 * was stopped half way, then reads a .vs4 (with prices from the .vs6 beside it) or a .vs6, and
 * writes a .vs6 beside a fully read .vs4. saveMeet writes the .vs6, removing sections beyond the
 * new counts, and then the .vs4, optionally inside a ReplacingFileSet. Every event edit renumbers
 * the events, so each number and name matches its position, and the events take the meet's course
 * key.
 */
#include "meets/Meet.h"

#include "foundation/ClubIdentity.h"
#include "foundation/course.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "foundation/Windows1252.h"
#include "meets/MeetFileCheck.h"
#include "meets/MeetFiles.h"
#include "meets/MeetFilesSave.h"
#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "platform/Ui.h"
#include "platform/ErrorResult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

// The prices start at their defaults, so a meet that is never read still has all four.
Meet::Meet() { resetPrices(); }
Meet::~Meet() = default;

// This yields the distinct (minimum, maximum) pairs in the order their first event appears.
std::vector<AgeGroup> Meet::findAgeGroups() const
{
    std::vector<AgeGroup> groups;
    for (const EventPtr &event : m_events) {
        const bool known = std::any_of(groups.begin(), groups.end(), [&](const AgeGroup &group) {
            return group.minage() == event->minage() && group.maxage() == event->maxage();
        });
        if (known)
            continue;
        AgeGroup group;
        group.setMaxage(event->maxage());
        group.setMinage(event->minage());
        groups.push_back(group);
    }
    return groups;
}

// There is one group per maximum age, and its minimum comes from the first event with that
// maximum. Events aged 9-10, 11-12 and 8-10 give 9-10 and 11-12, sorted by maximum.
std::vector<AgeGroup> Meet::ageGroupsByMaximum() const
{
    std::vector<AgeGroup> groups;
    for (const EventPtr &event : m_events) {
        const bool known = std::any_of(groups.begin(), groups.end(),
                                       [&](const AgeGroup &group) { return group.maxage() == event->maxage(); });
        if (known)
            continue;
        AgeGroup group;
        group.setMinage(event->minage());
        group.setMaxage(event->maxage());
        groups.push_back(group);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const AgeGroup &a, const AgeGroup &b) { return a.maxage() < b.maxage(); });
    return groups;
}

void Meet::setCourse(const QString &text) { setCourseKey(::course().getKey(text)); }

// A file's seed course in any letter case is that course.
qint16 Meet::courseKey() const { return ::course::read(course()).value_or(::course::YDS()); }

void Meet::setCourseKey(qint32 key)
{
    // A key outside YDS to SCM leaves the course as it was, but the events still retake the
    // current course.
    if (key >= ::course::YDS() && key <= ::course::SCM())
        m_course = ::course().getCourseString(qint16(key));
    eventsTakeTheCourse();
}

// Every event gives the cuts of the meet's course, on every road that reads
// them (the entry's times, the sheets, the web page, the .vs4).
void Meet::eventsTakeTheCourse()
{
    const qint16 key = courseKey();
    for (const EventPtr &event : m_events)
        event->setCourseKey(key);
}

void Meet::resetFilename(const QString &root)
{
    const QString folder = folderFor(root);
    // Without a folder, the filename is left unchanged.
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    // The filename is the root inside its folder, without an extension; setFilename adds one for
    // each file.
    setFilename(Folders::join(folder, root));
}

QString Meet::folderFor(const QString &root) const
{
    QString base;
    const QString folder = m_file.pathName();
    if (!folder.isEmpty()) {
        // The last character of the path name is dropped before searching for the last separator
        // of either kind, so "C:/Meets/Spring/" gives the base "C:/Meets/".
        const QString parent = folder.chopped(1);
        base = parent.left(std::max(parent.lastIndexOf(u'/'), parent.lastIndexOf(u'\\')) + 1);
    } else {
        // A meet with no file yet is placed in the configured meets folder, joined with a
        // separator.
        base = Folders::join(meetsFolder(), QString());
    }
    // A base with no separator means no folder is known, for example when the path held none.
    if (!base.contains(u'/') && !base.contains(u'\\'))
        return {};
    // The meet's folder of that name whatever its letter case.
    return Folders::findFile(Folders::fromWindowsPath(base), root);
}

QString Meet::meetsFolder()
{
    // Without a trailing "/", so that a folder joined to it has one "/".
    const QString folder = QDir::cleanPath(Folders::normalize(Setupdata().getMeetsPath()));
    QDir().mkpath(folder);
    return folder;
}

void Meet::setFilename(const QString &pathWithoutExtension)
{
    m_file.setFile(pathWithoutExtension + QStringLiteral(".vs4"));
    m_ini.setFilename(pathWithoutExtension + QStringLiteral(".vs6"));
}

QString Meet::eventName(qint16 i) const
{
    const EventPtr event = getEvent(i);
    if (!event)
        return {};
    return event->Sex() + u' ' + event->AgeString() + u' ' + event->Strokename();
}

std::size_t Meet::indexOf(qint16 position, std::size_t size)
{
    // For example, with three events, position 4 throws. insertEvent passes the size plus one,
    // which makes position 4 valid there as an append.
    if (position < 1 || std::size_t(position) > size)
        throw std::out_of_range("position " + std::to_string(position) + " is outside 1 to " + std::to_string(size));
    return std::size_t(position - 1);
}

Meet::EventPtr Meet::getEvent(qint16 position) const
{
    // Unlike Events and getSession, an out-of-range position here gives null instead of throwing.
    if (position < 1 || position > eventCount())
        return nullptr;
    return m_events[std::size_t(position - 1)];
}

QString Meet::AgeStr(qint16 minage, qint16 maxage) const { return AgeGroup().age_String(minage, maxage); }

Meet::EventPtr Meet::Events(qint16 position) const { return m_events[indexOf(position, m_events.size())]; }

void Meet::deleteEvent(qint16 position)
{
    // Later events move down one place, and renumber gives them their new numbers and names.
    m_events.erase(m_events.begin() + std::ptrdiff_t(indexOf(position, m_events.size())));
    renumber();
}

void Meet::Addevent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey, float slowcut,
                    float fastcut, bool final)
{
    auto event = std::make_shared<clsEvents>();
    event->setDistance(distance);
    event->setSex(sex);
    event->setStrokeKey(strokeKey);
    event->setMinage(minage);
    event->setMaxage(maxage);
    event->setSlowcut(slowcut);
    event->setFastcut(fastcut);
    event->setFinal(final);
    // When the meet is full, this throws before the event is added.
    checkRoom();
    const qint16 number = qint16(eventCount() + 1);
    event->setEventnumber(number);
    event->setName(Numbers::str(int(number)));
    // The cuts given are yards'; from now on it gives the meet's course's.
    event->setCourseKey(courseKey());
    m_events.push_back(std::move(event));
}

void Meet::insertEvent(qint16 position, EventPtr event)
{
    if (!event)
        throw std::invalid_argument("no event to insert");
    checkRoom();
    // Positions run from 1 to one past the last event, so an event can be appended.
    const std::size_t at = indexOf(position, m_events.size() + 1);
    event->setCourseKey(courseKey());
    m_events.insert(m_events.begin() + std::ptrdiff_t(at), std::move(event));
    renumber();
}

void Meet::replaceEvent(qint16 position, EventPtr event)
{
    if (!event)
        throw std::invalid_argument("no event to put in place");
    // The new event gets its position's number and name from renumber.
    m_events[indexOf(position, m_events.size())] = std::move(event);
    renumber();
}

void Meet::checkRoom() const
{
    // Adding is refused once the meet holds largestEventCount events.
    if (m_events.size() >= std::size_t(largestEventCount))
        throw std::length_error("a meet holds at most " + std::to_string(largestEventCount) + " events");
}

void Meet::renumber()
{
    // Numbers start at 1, and each event's name is its number as text.
    qint16 number = 0;
    for (const EventPtr &event : m_events) {
        ++number;
        event->setEventnumber(number);
        event->setName(Numbers::str(int(number)));
    }
}

// getSession throws when the position is outside 1 to the number of sessions.
QString Meet::sessionNames(qint16 position) const { return getSession(position)->SessionName(); }

qint16 Meet::lastEvent(qint16 position) const { return getSession(position)->lastEvent(); }

void Meet::setSessions(const SessionList &sessions)
{
    m_sessions.clear();
    for (const SessionPtr &session : sessions) {
        // Null sessions are skipped, so getSession never returns one of them.
        if (session)
            m_sessions.push_back(session);
    }
}

Meet::SessionPtr Meet::getSession(qint16 position) const { return m_sessions[indexOf(position, m_sessions.size())]; }

// Prices ---------------------------------------------------------------------

namespace {

// The four prices by their .vs6 key, with the price a meet has before one is set.
constexpr std::pair<const char *, const char *> PriceKeys[] = {
    {"perSwimmerPrice", "1"}, {"distancePrice", "5"}, {"relayPrice", "4"}, {"eventPrice", "2"}};

} // namespace

void Meet::resetPrices()
{
    for (const auto &[key, defaultValue] : PriceKeys)
        m_prices.insert(key, Numbers::amountValue(QString::fromLatin1(defaultValue), Numbers::AmountSign::NotBelowZero).value_or(Currency()));
}

void Meet::readPrices(MeetFiles::Vs6Values &values)
{
    for (const auto &[key, defaultValue] : PriceKeys)
        m_prices.insert(key, values.price(MeetFiles::meetSection, key, defaultValue));
}

// Kept with the meet: the next save writes it, with the rest of the meet.
void Meet::setPrice(const char *key, Currency price) { m_prices.insert(key, price); }

Currency Meet::perSwimmerPrice() const { return m_prices.value("perSwimmerPrice"); }
void Meet::setPerSwimmerPrice(Currency price) { setPrice("perSwimmerPrice", price); }
Currency Meet::distanceprice() const { return m_prices.value("distancePrice"); }
void Meet::setDistanceprice(Currency price) { setPrice("distancePrice", price); }
Currency Meet::relayprice() const { return m_prices.value("relayPrice"); }
void Meet::setRelayprice(Currency price) { setPrice("relayPrice", price); }
Currency Meet::eventPrice() const { return m_prices.value("eventPrice"); }
void Meet::setEventPrice(Currency price) { setPrice("eventPrice", price); }

// Reading --------------------------------------------------------------------

bool Meet::readMeet(const QString &path)
{
    // No meet file (a zip, an empty file): said, nothing read, nothing written beside it.
    if (const QString refused = MeetFileCheck::refusal(path); !refused.isEmpty()) {
        // The refusal is shown and false returned before any state of the meet changes.
        Ui::instance().message(refused);
        return false;
    }
    // A save of the meet's files stopped half way is finished first, so the
    // meet file and its entry files agree on the events' numbers.
    const bool finished = finishSave(path);
    m_file.setFile(path);
    m_ini.setFilename(file::changeExtension(path, QStringLiteral("vs6")));
    // State from an earlier read is cleared, so a failed read cannot mix with it.
    m_exists = false;
    m_unreadVs4.clear();
    resetPrices();
    bool whole = true;
    if (m_file.exists()) {
        const QString extension = m_file.Extension();
        if (extension.compare(u"vs4", Qt::CaseInsensitive) == 0) {
            m_exists = true;
            // Because of the &&, prices are read only when the .vs4 was read whole.
            whole = readVessa5(path) && readTwinPrices();
        } else if (extension.compare(u"vs6", Qt::CaseInsensitive) == 0) {
            m_exists = true;
            whole = readVs6();
        }
    }
    // Converts a .vs4 meet read to its end; a partly read one is left alone.
    // A conversion refused is named; the meet read stays in use.
    file ini;
    ini.setFile(m_ini.filename());
    // A .vs6 is written only when none exists and nothing of the .vs4 was left unread.
    if (!ini.exists() && m_unreadVs4.isEmpty() && !saveMeet())
        Ui::instance().message(QStringLiteral("The meet file %1 was read, but its .vs6 file %2 could not be written: %3.")
                                   .arg(path, Profile::pathOf(m_ini.filename()), m_saveError));
    // False when either the read or the finishing of the save was incomplete, even though the meet
    // read stays in use.
    return whole && finished;
}

bool Meet::finishSave(const QString &path) const
{
    const QString folder = QFileInfo(Profile::pathOf(path)).absolutePath();
    QString error;
    // Without a database the club is empty.
    const QString club = database() ? ClubIdentity::of(*database()) : QString();
    // Whichever meet's or club's save of the folder it was: each of them
    // finishes what it would.
    if (ReplacingFileSet::finish(folder, MeetFilesSave::anyJournalFiles(Profile::pathOf(path), club), &error))
        return true;
    Ui::instance().message(QStringLiteral("The last save of the meet's files in %1 could not be finished: %2. "
                                          "Its entry files may name events by their old numbers.")
                               .arg(folder, error));
    return false;
}

void Meet::clear()
{
    m_name.reset();
    m_location.reset();
    m_course.reset();
    m_meetType.reset();
    // Clearing also resets the files, prices and read state, not just the meet's fields.
    m_date = QDate(1899, 12, 30);
    m_meetTypeKey = 0;
    m_events.clear();
    m_sessions.clear();
    m_file = file();
    m_ini = Profile();
    m_exists = false;
    m_unreadVs4.clear();
    resetPrices();
}

bool Meet::tooLarge(const QString &path) const
{
    // The size is taken from the path Profile resolves, the one actually read.
    const QString refused = SizeLimitedFile::refusal(QFileInfo(Profile::pathOf(path)).size());
    if (refused.isEmpty())
        return false;
    Ui::instance().message(QStringLiteral("Could not read the meet file %1: %2.").arg(path, refused));
    return true;
}

bool Meet::readVs6()
{
    // A file that is too large is refused before the sessions or events are touched.
    if (tooLarge(m_ini.filename()))
        return false;
    m_sessions.clear();
    MeetFiles::Vs6Values values(m_ini);
    m_name = values.text(MeetFiles::meetSection, "Name", "");
    m_date = values.date(MeetFiles::meetSection, "Date");
    m_location = values.text(MeetFiles::meetSection, "Location", "here");
    m_course = values.course(MeetFiles::meetSection, "SeedCourse", "YDS");
    m_meetType = values.text(MeetFiles::meetSection, "MeetType", MeetFiles::ageGroupType);
    const int events =
        values.sectionCount(MeetFiles::meetSection, "EventCount", QStringLiteral("0"), &MeetFiles::eventSection, largestEventCount);
    const int sessions = values.sectionCount(MeetFiles::meetSection, "Numsessions", QStringLiteral("1"),
                                             &MeetFiles::sessionSection, largestEventCount);
    for (int n = 1; n <= sessions; ++n) {
        const QString section = MeetFiles::sessionSection(n);
        auto session = std::make_shared<clsSession>();
        session->setSessionName(values.text(section, "Name", "Session 1"));
        session->setLastEvent(values.integer(section, "LastEvent", "1"));
        session->setSex(values.sessionSex(section, QStringLiteral("Sex")));
        m_sessions.push_back(session);
    }
    m_events.clear();
    // Whether this is an age-group meet is known before the events are read, and each event is
    // read according to it.
    const bool ageGroupMeet = isAgeGroupMeet();
    for (int n = 1; n <= events; ++n)
        m_events.push_back(MeetFiles::readVs6Event(values, n, ageGroupMeet));
    // The events take the seed course only after all of them are read.
    eventsTakeTheCourse();
    readPrices(values);
    MeetFiles::showProblems(m_ini.filename(), values.problems(), values.unswimmable());
    return values.problems().isEmpty();
}

// A .vs4 meet keeps its prices in the .vs6 file beside it, when it has one.
bool Meet::readTwinPrices()
{
    // A .vs4 without a .vs6 keeps its default prices, and the read counts as whole.
    if (!QFileInfo::exists(Profile::pathOf(m_ini.filename())))
        return true;
    if (tooLarge(m_ini.filename()))
        return false;
    MeetFiles::Vs6Values values(m_ini);
    readPrices(values);
    MeetFiles::showProblems(m_ini.filename(), values.problems(), values.unswimmable());
    return values.problems().isEmpty();
}

bool Meet::isAgeGroupMeet() const { return m_meetType == MeetFiles::ageGroupType; }

// Writing --------------------------------------------------------------------

bool Meet::saveMeet(ReplacingFileSet *set)
{
    m_saveError.clear();
    // A meet without sessions is given one "all" session for both sexes covering every event, and
    // it stays in the meet after the save.
    if (m_sessions.empty()) {
        auto session = std::make_shared<clsSession>();
        session->setSessionName(QStringLiteral("all"));
        session->setSex(QStringLiteral("N"));
        session->setLastEvent(eventCount());
        m_sessions.push_back(session);
    }
    // Counts of the file as it stands: its sections beyond the new counts go.
    const Profile::Snapshot before = m_ini.snapshot();
    // A count that is no whole number ("12abc") removes none: the new counts
    // govern what is read, never the digits at its start.
    const auto oldCount = [&before](const QString &key) {
        const QString stored = before.getProfile(MeetFiles::meetSection, key, QStringLiteral("0"));
        // For example, a stored "12abc" gives nothing, so the count becomes 0 and no sections are
        // removed.
        return Numbers::storedWhole(stored, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())
            .value_or(0);
    };
    const int oldEvents = oldCount(QStringLiteral("EventCount"));
    const int oldSessions = oldCount(QStringLiteral("Numsessions"));
    MeetFiles::Vs6Writer out;
    out.put(MeetFiles::meetSection, "Name", m_name);
    out.put(MeetFiles::meetSection, "Date", DateText::format(m_date, "mm-dd-yyyy"));
    out.put(MeetFiles::meetSection, "Location", m_location);
    out.put(MeetFiles::meetSection, "SeedCourse", m_course);
    out.put(MeetFiles::meetSection, "MeetType", m_meetType);
    out.put(MeetFiles::meetSection, "EventCount", Numbers::str(int(eventCount())));
    // A meet without events records zero sessions.
    out.put(MeetFiles::meetSection, "Numsessions", m_events.empty() ? QStringLiteral("0") : Numbers::str(int(numsessions())));
    for (const auto &[key, defaultValue] : PriceKeys)
        out.put(MeetFiles::meetSection, key, Numbers::str(m_prices.value(key)));
    int n = 0;
    for (const SessionPtr &session : m_sessions)
        MeetFiles::writeVs6Session(out, ++n, *session);
    n = 0;
    const bool ageGroupMeet = isAgeGroupMeet();
    for (const EventPtr &event : m_events)
        MeetFiles::writeVs6Event(out, ++n, *event, ageGroupMeet);
    // If 12 events were stored and 10 remain, sections 11 and 12 are removed. The cap keeps a huge
    // stored count from looping without end.
    for (int stale = n + 1; stale <= std::min(oldEvents, largestEventCount); ++stale)
        out.put(MeetFiles::eventSection(stale), QString(), std::nullopt);
    for (int stale = int(m_sessions.size()) + 1; stale <= std::min(oldSessions, largestEventCount); ++stale)
        out.put(MeetFiles::sessionSection(stale), QString(), std::nullopt);
    // What the reader would not take back is never written: the file stays
    // as it was, and the values are named.
    if (const QStringList refused = out.unreadable(); !refused.isEmpty()) {
        m_saveError = QStringLiteral("the meet holds values its file cannot: ") + refused.join(QStringLiteral("; "));
        return false;
    }
    if (const QStringList refused = vs4Unreadable(); !refused.isEmpty()) {
        m_saveError = QStringLiteral("the meet holds values its .vs4 file cannot: ") + refused.join(QStringLiteral("; "));
        return false;
    }
    // The .vs6 is written before the .vs4; if it fails, the .vs4 is never written.
    if (!out.writeTo(m_ini, set)) {
        m_saveError = m_ini.errorString();
        return false;
    }
    return saveVessa5(set);
}
