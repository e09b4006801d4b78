/*
 * Reads and writes the two meet file forms. Vs6Values reads the .vs6 INI form: it turns each key
 * into a typed value and, for each value it cannot read, keeps a problem line and returns a
 * default. Vs4TextFile and the line helpers read the .vs4 text form, and throw ReadFailure on a
 * line that ends early or does not convert. writeVs6Event, writeVs6Session and vs4EventValues turn
 * events and sessions into section/key writes. Vs6Writer::unreadable and vs4Unreadable hold those
 * writes to the ranges and rules the readers keep, so a value that would not read back can be
 * named. showProblems joins the collected lines into one message for the user.
 */
#include "meets/MeetFiles.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/FieldRange.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/TextFileLines.h"
#include "foundation/Windows1252.h"
#include "foundation/WrittenFields.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "meets/AgeGroup.h"
#include "platform/Ui.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace {

// Lines longer than this are cut; no meet file line comes near it.
constexpr qint64 longestMeetFileLine = 8192;
// A message lists at most this many unreadable values.
constexpr int meetFileProblemsShown = 10;
// The maximum age a .vs4 line writes for and over (the code 99).
constexpr qint16 vs4AndOverLine = 25;

// A .vs4 number line held to what an event can hold.
qint16 heldLine(const QString &line, const QString &what, bool (*holds)(qint16))
{
    // lineInteger throws for a line that is no whole number; this adds the event's own range,
    // given by holds, on top.
    const qint16 value = MeetFiles::lineInteger(line, what);
    if (!holds(value))
        throw MeetFiles::ReadFailure{QStringLiteral("the %1 \"%2\" is out of range").arg(what, line.trimmed())};
    return value;
}

// Why the .vs6 reader would not give back a value that is no number of its
// table: letters its code page lacks, a text it reads as other letters, a
// sex it reads as another, a price it refuses; empty when it gives it back.
QString vs6ValueRefusal(const Profile::Write &write)
{
    // Callers pass only writes that have a value; unreadable skips those without one before
    // calling.
    const QString &value = *write.value;
    // The code page is checked first, then the text as a whole, then the rules of the section and
    // key.
    if (const QStringList lacked = Windows1252::lacking(value); !lacked.isEmpty())
        return QStringLiteral("the meet file's code page (Windows-1252) has no %1").arg(lacked.join(u' '));
    // Read whole, whatever its length; bytes that are UTF-8 by chance are not.
    if (const QString why = WrittenFields::textRefusal(value, -1); !why.isEmpty())
        return why;
    // A section counts as an event by its "Event " prefix, ignoring case; a session likewise by
    // "Session ".
    const bool event = write.section.startsWith(QStringLiteral("Event "), Qt::CaseInsensitive);
    if (event && write.key.compare(u"Sex", Qt::CaseInsensitive) == 0 && !MeetFiles::isEventSex(value))
        return QStringLiteral("an event's sex is F, M, N (mixed) or U");
    const bool session = write.section.startsWith(QStringLiteral("Session "), Qt::CaseInsensitive);
    if (session && write.key.compare(u"Sex", Qt::CaseInsensitive) == 0 && !MeetFiles::isSessionSex(value))
        return QStringLiteral("a session's sex is F, M or N (all)");
    // Any key of the [Meet] section ending in "Price" is held to a non-negative amount, matching
    // Vs6Values::price.
    const bool price = write.section.compare(MeetFiles::meetSection, Qt::CaseInsensitive) == 0
                       && write.key.endsWith(QStringLiteral("Price"), Qt::CaseInsensitive);
    if (price && !Numbers::amountValue(value, Numbers::AmountSign::NotBelowZero))
        return Numbers::amountRefusal(value, Numbers::AmountSign::NotBelowZero);
    return {};
}

QString meetFileProblem(const QString &section, const QString &key, const QString &value, const QString &used)
{
    // For example section "Meet", key "Date", value "x" and used "today's date" give "[Meet]
    // Date=x could not be read; today's date is used".
    return QStringLiteral("[%1] %2=%3 could not be read; %4 is used").arg(section, key, value, used);
}

} // namespace

namespace MeetFiles {

// Section names numbered from 1 by position, as eventSection(3) gives "Event 3".
QString sessionSection(int n) { return QStringLiteral("Session %1").arg(n); }
QString eventSection(int n) { return QStringLiteral("Event %1").arg(n); }

std::optional<qint16> wholeText(const QString &text)
{
    // Held to the qint16 range: a number outside it gives nothing, as a non-number does.
    const std::optional<qint32> number =
        Numbers::storedWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return number ? std::optional<qint16>(qint16(*number)) : std::nullopt;
}


const FieldRange *vs6Field(const QString &key)
{
    // Built once on first use. Its keys are lower case: minage, maxage, distance, and "slowcut "
    // and "fastcut " followed by each course code from YDS to SCM.
    static const QHash<QString, const FieldRange *> fields = [] {
        QHash<QString, const FieldRange *> table{{QStringLiteral("minage"), &FieldRange::EventAge},
                                                 {QStringLiteral("maxage"), &FieldRange::EventAge},
                                                 {QStringLiteral("distance"), &FieldRange::EventDistance}};
        for (qint16 courseKey = course::YDS(); courseKey <= course::SCM(); ++courseKey) {
            const QString name = course().getCourseString(courseKey).toLower();
            table.insert(QStringLiteral("slowcut ") + name, &FieldRange::CutTime);
            table.insert(QStringLiteral("fastcut ") + name, &FieldRange::CutTime);
        }
        return table;
    }();
    // The key is trimmed and lower-cased before lookup, so the mixed-case keys the writers use
    // ("SlowCut " plus code) find their range; any other key gives null.
    return fields.value(key.trimmed().toLower(), nullptr);
}

QStringList Vs6Writer::unreadable() const
{
    // First the keys vs6Field knows are range-checked; a key it does not know gives no parts and
    // is skipped here.
    QStringList refused = WrittenFields::unreadable(m_writes, [](const Profile::Write &write) {
        const FieldRange *field = vs6Field(write.key);
        return field ? std::vector<WrittenFields::Part>{{field, *write.value}} : std::vector<WrittenFields::Part>{};
    });
    // Then every write that has a value is checked for code page, text, sex and price rules.
    for (const Profile::Write &write : m_writes) {
        if (!write.value)
            continue;
        if (const QString why = vs6ValueRefusal(write); !why.isEmpty())
            refused << QStringLiteral("[%1] %2=%3: %4").arg(write.section, write.key, *write.value, why);
    }
    return refused;
}

bool isEventDistance(qint16 distance) { return FieldRange::EventDistance.holds(distance); }

bool isEventAge(qint16 age) { return FieldRange::EventAge.holds(age); }

bool isSessionSex(const QString &code)
{
    const QString letter = code.trimmed().toUpper();
    // An empty sex is allowed for a session; an event's is not.
    return letter.isEmpty() || letter == u"F" || letter == u"M" || letter == u"N";
}

bool isEventSex(const QString &code)
{
    // As the event's setter keeps it: its first letter ("female" is F).
    const QString letter = code.trimmed().toUpper().left(1);
    // Only the first letter is judged, so "female" passes as F, while "" and "x" fail.
    return !letter.isEmpty() && QStringLiteral("FMNU").contains(letter);
}

// The .vs6 file ------------------------------------------------------------

QString Vs6Values::text(const QString &section, const QString &key, const QString &defaultValue) const
{
    // The program's own file, read whole: a meet name may have 100 characters.
    return m_ini.getWholeProfile(section, key, defaultValue);
}

qint16 Vs6Values::integer(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    if (const auto number = wholeText(value))
        return *number;
    return noted(section, key, value, defaultValue);
}

int Vs6Values::count(const QString &section, const QString &key, const QString &defaultValue, int most)
{
    // A negative count is noted and read as the default. One above most is capped: with most 999,
    // a stored 1200 gives the problem "… 1200 could not be read; 999 is used" and returns 999.
    const qint16 number = integer(section, key, defaultValue);
    if (number < 0)
        return noted(section, key, text(section, key, defaultValue), defaultValue);
    if (number <= most)
        return number;
    m_problems << meetFileProblem(section, key, QString::number(number), QString::number(most));
    return most;
}

int Vs6Values::sectionCount(const QString &section, const QString &key, const QString &defaultValue,
                            QString (*numbered)(int), int most)
{
    // A line holding a whole number is read as a plain count; otherwise the numbered sections are
    // counted from 1 while each has keys, up to most.
    const std::optional<QString> stored = m_ini.findProfile(section, key);
    if (stored && wholeText(*stored))
        return count(section, key, defaultValue, most);
    int found = 0;
    while (found < most && !m_ini.sectionKeys(numbered(found + 1)).empty())
        ++found;
    if (found == 0) {
        // No line and no sections lose nothing: the default's meet.
        if (!stored)
            return wholeText(defaultValue).value_or(0);
        // An unreadable line with no sections beside it is noted and read as the default.
        return noted(section, key, *stored, defaultValue);
    }
    // The first word of numbered(0) names the kind, as "Event" from "Event 0"; the count of
    // sections actually found is returned, and the problem says so.
    const QString counted = QStringLiteral("the %1 [%2 n] sections found are read").arg(found).arg(numbered(0).section(u' ', 0, 0));
    m_problems << (stored ? QStringLiteral("[%1] %2=%3 could not be read; %4").arg(section, key, *stored, counted)
                          : QStringLiteral("[%1] has no %2 line; %3").arg(section, key, counted));
    return found;
}

qint16 Vs6Values::distance(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    // vs6Field(key) must know the key, since its range is read through the pointer; "Distance"
    // finds "distance".
    if (const auto number = vs6Field(key)->read(value))
        return qint16(*number);
    return noted(section, key, value, defaultValue);
}

qint16 Vs6Values::age(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    if (const auto number = vs6Field(key)->read(value))
        return qint16(*number);
    return noted(section, key, value, defaultValue);
}

float Vs6Values::cutTime(const QString &section, const QString &key)
{
    // A missing cut reads as "0"; an unreadable one gives 0 and names "no cut".
    const QString value = text(section, key, QStringLiteral("0"));
    if (const auto time = vs6Field(key)->read(value))
        return float(*time);
    m_problems << meetFileProblem(section, key, value, QStringLiteral("no cut"));
    return 0;
}

QDate Vs6Values::date(const QString &section, const QString &key)
{
    // A missing date reads as today, written in the form the meet-date reader takes.
    const QDate today = QDate::currentDate();
    const QString value = text(section, key, DateText::format(today, "mm-dd-yyyy"));
    // Held to the meet-date kind: a day no meet is held on is named, as a
    // text that is no date is. The zero date is the meet's own none, as a
    // meet never dated saves it.
    if (const auto date = DateKind::MeetDate.read(value))
        return *date;
    // The zero date is accepted as the meet's own "no date", although the meet-date kind refuses
    // it.
    if (const auto none = DateText::read(value); none == Meets::zeroDate())
        return *none;
    QString why = DateKind::MeetDate.refusal(value);
    // The final period is dropped because the reason is put inside parentheses after the problem
    // line.
    if (why.endsWith(u'.'))
        why.chop(1);
    m_problems << meetFileProblem(section, key, value, QStringLiteral("today's date")) + QStringLiteral(" (") + why + u')';
    return today;
}

Currency Vs6Values::price(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    // A refused price is named with its reason and read as 0.
    const std::optional<Currency> amount = Numbers::amountValue(value, Numbers::AmountSign::NotBelowZero);
    if (!amount)
        m_problems << meetFileProblem(section, key, value, QStringLiteral("0.00")) + QStringLiteral(" (")
                          + Numbers::amountRefusal(value, Numbers::AmountSign::NotBelowZero) + u')';
    return amount.value_or(Currency());
}

QString Vs6Values::course(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    // A recognised course comes back in its course-code form; an unknown one is noted and the
    // default is used.
    if (const std::optional<qint16> courseKey = ::course::read(value))
        return ::course().getCourseString(*courseKey);
    m_problems << meetFileProblem(section, key, value, defaultValue);
    return defaultValue;
}

QString Vs6Values::sex(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    // The value is kept as written (say "female"), not cut to its letter.
    if (isEventSex(value))
        return value;
    m_problems << meetFileProblem(section, key, value, defaultValue);
    return defaultValue;
}

QString Vs6Values::sessionSex(const QString &section, const QString &key)
{
    // A missing or unknown session sex is "N", all.
    const QString all = QStringLiteral("N");
    const QString value = text(section, key, all);
    if (isSessionSex(value))
        return value;
    m_problems << meetFileProblem(section, key, value, all);
    return all;
}

qint16 Vs6Values::maxage(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString value = text(section, key, defaultValue);
    const FieldRange &field = *vs6Field(key);
    if (const auto number = field.read(value))
        return qint16(*number);
    // An age above the field's most, still a whole number within qint32, is read as senior_Max
    // with a problem line. A non-number, or one below range, falls back to the default.
    if (const auto beyond = Numbers::storedWhole(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        beyond && *beyond > field.most()) {
        const QString andOver = Numbers::str(int(AgeGroup::senior_Max()));
        m_problems << meetFileProblem(section, key, value, andOver.trimmed());
        return AgeGroup::senior_Max();
    }
    return noted(section, key, value, defaultValue);
}

qint16 Vs6Values::noted(const QString &section, const QString &key, const QString &value, const QString &defaultValue)
{
    m_problems << meetFileProblem(section, key, value, defaultValue);
    // The default is returned as a number, or 0 when it is no whole number.
    return wholeText(defaultValue).value_or(0);
}

std::optional<QString> unswimmableDistance(const QString &section, const clsEvents &event)
{
    // Events of the diving stroke key are never checked for distance.
    constexpr qint16 diving = 8;
    const qint16 key = event.strokeKey();
    if (key == diving)
        return std::nullopt;
    // Relay strokes are held to relay distances, all others to swim distances.
    const bool relay = key == stroke::getFreeRelay() || key == stroke::getMedrelay();
    if (relay ? stroke::isRelayDistance(key, event.Distance()) : stroke::isSwimDistance(key, event.Distance()))
        return std::nullopt;
    // The line names section, distance and stroke name, as "[Event 4] 75 " followed by the stroke
    // name.
    return QStringLiteral("[%1] %2 %3").arg(section).arg(event.Distance()).arg(stroke().getStrokeName(key));
}

std::shared_ptr<clsEvents> readVs6Event(Vs6Values &values, int n, bool ageGroupMeet)
{
    const QString section = eventSection(n);
    auto event = std::make_shared<clsEvents>();
    // The event number is always its position n.
    event->setEventnumber(qint16(n));
    event->setName(values.text(section, "Name", Numbers::str(n)));
    event->setSex(values.sex(section, "Sex", "F"));
    event->setDistance(values.distance(section, "Distance", "100"));
    event->setStroke(values.text(section, "Stroke", "free"));
    // An unswimmable distance is only noted; the event is still read.
    if (const std::optional<QString> unswimmable = unswimmableDistance(section, *event))
        values.note(*unswimmable);
    if (!ageGroupMeet) {
        // Other meet types keep their ages too; without them an event is
        // open to all ages.
        event->setMinage(values.age(section, "Minage", "0"));
        event->setMaxage(values.maxage(section, "Maxage", "99"));
    } else if (values.text(section, "AgeClass", ageGroupType) != ageGroupType) {
        event->setMinage(0);
        event->setMaxage(AgeGroup::senior_Max());
    } else {
        event->setMinage(values.age(section, "Minage", "0"));
        // Here a missing Maxage is 0, unlike the 99 of other meet types.
        event->setMaxage(values.maxage(section, "Maxage", "0"));
    }
    for (qint16 key = course::YDS(); key <= course::SCM(); ++key) {
        const QString name = course().getCourseString(key);
        event->setSlowCut(key, values.cutTime(section, "SlowCut " + name));
        event->setFastCut(key, values.cutTime(section, "FastCut " + name));
    }
    // Only the exact text "true" makes a final; a missing key is read as true.
    event->setFinal(values.text(section, "Finals", "true") == u"true");
    return event;
}

static QString firstLines(const QStringList &lines)
{
    // At most 10 lines are listed: 13 problems show 10 lines and "... and 3 more".
    QStringList shown = lines.mid(0, meetFileProblemsShown);
    if (lines.size() > meetFileProblemsShown)
        shown << QStringLiteral("... and %1 more").arg(lines.size() - meetFileProblemsShown);
    return shown.join(u'\n');
}

// Unreadable values and unswimmable events become two paragraphs of one message; no message when
// both lists are empty.
void showProblems(const QString &path, const QStringList &problems, const QStringList &unswimmable)
{
    QStringList parts;
    if (!problems.isEmpty())
        parts << QStringLiteral("Could not read everything in the meet file %1:\n%2").arg(path, firstLines(problems));
    if (!unswimmable.isEmpty())
        parts << QStringLiteral("These events of the meet file %1 have a distance no swim or relay of their stroke can "
                                "be; no result of them can be stored:\n%2")
                     .arg(path, firstLines(unswimmable));
    if (!parts.isEmpty())
        Ui::instance().message(parts.join(QStringLiteral("\n\n")));
}

void writeVs6Session(Vs6Writer &out, int n, const clsSession &session)
{
    const QString section = sessionSection(n);
    out.put(section, "Name", session.SessionName());
    out.put(section, "Sex", session.Sex());
    out.put(section, "LastEvent", Numbers::str(int(session.lastEvent())));
}

void writeVs6Event(Vs6Writer &out, int n, const clsEvents &event, bool ageGroupMeet)
{
    const QString section = eventSection(n);
    out.put(section, "Name", event.Name());
    out.put(section, "Sex", event.Sex());
    out.put(section, "Distance", Numbers::str(int(event.Distance())));
    out.put(section, "Stroke", event.stroke());
    if (ageGroupMeet) {
        // Senior is written exactly when the ages are 0 to senior_Max, which readVs6Event reads
        // back as those same ages.
        const bool senior = event.minage() == 0 && event.maxage() == AgeGroup::senior_Max();
        out.put(section, "AgeClass", senior ? QStringLiteral("Senior") : ageGroupType);
    }
    // The ages are written even for a senior event, where the reader passes them over.
    out.put(section, "Minage", Numbers::str(int(event.minage())));
    out.put(section, "Maxage", Numbers::str(int(event.maxage())));
    for (qint16 key = course::YDS(); key <= course::SCM(); ++key) {
        const QString name = course().getCourseString(key);
        out.put(section, "SlowCut " + name, Numbers::str(event.getSlowCut(key)));
        out.put(section, "FastCut " + name, Numbers::str(event.getFastCut(key)));
    }
    out.put(section, "Finals", event.final() ? QStringLiteral("true") : QStringLiteral("false"));
}

// The .vs4 file ------------------------------------------------------------

std::optional<QString> Vs4TextFile::readLine()
{
    // The rest of an overlong line is passed over.
    const std::optional<QByteArray> line = m_lines.next(longestMeetFileLine);
    if (!line)
        return std::nullopt;
    // The counter counts only lines returned, so requiredLine can name the line it expected.
    ++m_lineNumber;
    return TextFileLines::decode(*line);
}

QString Vs4TextFile::requiredLine(const QString &inside)
{
    if (auto line = readLine())
        return *line;
    // m_lineNumber + 1 is the number of the line that was wanted but missing.
    throw ReadFailure{QStringLiteral("the file ends at line %1, inside %2").arg(m_lineNumber + 1).arg(inside)};
}

// Each number line ends in a space after the number.
QString numberLine(int value) { return Numbers::str(value) + u' '; }
QString numberLine(float value) { return Numbers::str(value) + u' '; }

QString textLine(QString text)
{
    // Line breaks inside a text become spaces, so the text stays on its one line.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

qint16 lineInteger(const QString &line, const QString &what)
{
    // The sibling writes whole numbers as digits: "12.5", "+5" and "1e2" are none.
    if (const auto number = wholeText(line))
        return *number;
    // A whole number too large for qint16 but within qint32 is "out of range". Otherwise the
    // message tells a number that is not whole from text that is no number.
    if (Numbers::typedWhole(line, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
        throw ReadFailure{QStringLiteral("the %1 \"%2\" is out of range").arg(what, line.trimmed())};
    const QString kind = Numbers::storedValue(line) ? QStringLiteral("a whole number") : QStringLiteral("a number");
    throw ReadFailure{QStringLiteral("the %1 \"%2\" is not %3").arg(what, line.trimmed(), kind)};
}

qint16 lineAge(const QString &line, const QString &what) { return heldLine(line, what, isEventAge); }

qint16 lineDistance(const QString &line, const QString &what) { return heldLine(line, what, isEventDistance); }

namespace {

// What the .vs4 reader takes on each number line of an event.
const FieldRange vs4EventNumber{"meet file's event number", FieldRange::Kind::Whole, std::numeric_limits<qint16>::min(),
                                std::numeric_limits<qint16>::max()};

const FieldRange *vs4Field(const QString &key)
{
    // Unlike vs6Field, keys here are matched by exact case.
    static const QHash<QString, const FieldRange *> fields{
        {QStringLiteral("Number"), &vs4EventNumber},        {QStringLiteral("Minage"), &FieldRange::EventAge},
        {QStringLiteral("Maxage"), &FieldRange::EventAge},   {QStringLiteral("Distance"), &FieldRange::EventDistance},
        {QStringLiteral("SlowCut"), &FieldRange::CutTime},   {QStringLiteral("FastCut"), &FieldRange::CutTime}};
    return fields.value(key, nullptr);
}

} // namespace

// An and-over event (maxage senior_Max) is written as 25, the value the .vs4 form uses for
// and-over.
qint16 vs4Maxage(qint16 maxage) { return maxage == AgeGroup::senior_Max() ? vs4AndOverLine : maxage; }

std::vector<Profile::Write> vs4EventValues(int n, const clsEvents &event)
{
    const QString section = eventSection(n);
    // The Number key carries the event's name, held to a qint16 whole number by vs4EventNumber.
    return {{section, QStringLiteral("Number"), event.Name()},
            {section, QStringLiteral("Minage"), Numbers::str(int(event.minage()))},
            {section, QStringLiteral("Maxage"), Numbers::str(int(vs4Maxage(event.maxage())))},
            {section, QStringLiteral("Distance"), Numbers::str(int(event.Distance()))},
            {section, QStringLiteral("SlowCut"), Numbers::str(event.slowcut())},
            {section, QStringLiteral("FastCut"), Numbers::str(event.fastcut())}};
}

QStringList vs4Unreadable(const std::vector<Profile::Write> &values)
{
    return WrittenFields::unreadable(values, [](const Profile::Write &write) {
        const FieldRange *field = vs4Field(write.key);
        return field ? std::vector<WrittenFields::Part>{{field, *write.value}} : std::vector<WrittenFields::Part>{};
    });
}

// An unreadable cut is named and read as 0; unlike the other line readers it does not throw.
float lineCut(const QString &line, const QString &what, QStringList &problems)
{
    if (const auto value = FieldRange::CutTime.read(line))
        return float(*value);
    problems << QStringLiteral("the %1 \"%2\" is no cut time; no cut is used").arg(what, line.trimmed());
    return 0;
}

QString vs4DateRefusal(const QDate &date)
{
    // vs4Date reads two digits above 80 as 19xx and the rest as 20xx, so only 1981 to 2080 survive
    // the round trip.
    if (date.year() >= 1981 && date.year() <= 2080)
        return {};
    return QStringLiteral("the meet date %1: a .vs4 file writes the year in two digits, read back as 1981 to 2080 only")
        .arg(DateText::format(date, "mm-dd-yyyy"));
}

QString vs4MaxageRefusal(int n, const clsEvents &event)
{
    // A true maximum of 25 would read back as and-over, so it is named.
    if (event.maxage() != vs4AndOverLine)
        return {};
    return QStringLiteral("[%1] Maxage=%2: a .vs4 file writes and-over ages as 25, so this event would read back as "
                          "%3 and over")
        .arg(eventSection(n), Numbers::str(int(event.maxage())), QString::number(event.minage()));
}

QDate vs4Date(const QString &line)
{
    // The line is read as a whole number yymmdd from 0 to 999999; year, month and day are taken
    // from its digit pairs.
    const std::optional<qint32> number = Numbers::storedWhole(line, 0, 999999);
    if (!number)
        throw ReadFailure{QStringLiteral("the meet date \"%1\" is not a date").arg(line.trimmed())};
    const int yymmdd = *number;
    const int yy = yymmdd / 10000;
    const QDate date(yy > 80 ? 1900 + yy : 2000 + yy, yymmdd / 100 % 100, yymmdd % 100);
    // Digit pairs that make no real day, such as a month of 13, throw.
    if (!date.isValid())
        throw ReadFailure{QStringLiteral("the meet date \"%1\" is not a date").arg(line.trimmed())};
    return date;
}

} // namespace MeetFiles
