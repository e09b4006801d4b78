// The meet files of Meet: the .vs6 file (INI form through Profile: read once,
// written in one rewrite) and the sibling program's older .vs4 file (text
// lines), and the four prices that live in the .vs6 file.
#include "meets/Meet.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Windows1252.h"
#include "foundation/course.h"
#include "platform/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString meetSection = QStringLiteral("Meet");
const QString vs4Header = QStringLiteral("Corv 4.0");
const QString ageGroupType = QStringLiteral("AgeGroup");
// Lines longer than this are cut; no meet file line comes near it.
constexpr qint64 longestLine = 8192;
// A message lists at most this many unreadable values.
constexpr int problemsShown = 10;

QString sessionSection(int n) { return QStringLiteral("Session %1").arg(n); }
QString eventSection(int n) { return QStringLiteral("Event %1").arg(n); }

// Why a .vs4 file could not be read to its end.
struct ReadFailure
{
    QString reason;
};

// A whole number of 16 bits, rounded half to even; nothing beyond the range.
std::optional<qint16> integerOf(double value)
{
    const double rounded = Numbers::roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return qint16(rounded);
}

// The number that the whole text spells (blanks around it allowed).
std::optional<double> numberText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString problem(const QString &section, const QString &key, const QString &value, const QString &used)
{
    return QStringLiteral("[%1] %2=%3 could not be read; %4 is used").arg(section, key, value, used);
}

// The .vs6 values with their defaults; values that do not convert give the
// default too and are noted for the user.
class Vs6Values
{
public:
    // The file is read once, then every key is looked up in what was read.
    explicit Vs6Values(const Profile &ini) : m_ini(ini.snapshot()) {}

    QString text(const QString &section, const QString &key, const QString &defaultValue) const
    {
        return m_ini.getProfile(section, key, defaultValue);
    }

    // Counts and ages: the number at the start of the text.
    qint16 integer(const QString &section, const QString &key, const QString &defaultValue)
    {
        const QString value = text(section, key, defaultValue);
        if (const auto number = integerOf(Numbers::val(value)))
            return *number;
        return noted(section, key, value, defaultValue);
    }

    // A count of sections: beyond the most a meet holds, only that many are
    // read and the user is told.
    int count(const QString &section, const QString &key, const QString &defaultValue, int most)
    {
        const qint16 number = integer(section, key, defaultValue);
        if (number <= most)
            return number;
        m_problems << problem(section, key, QString::number(number), QString::number(most));
        return most;
    }

    // A distance: the whole text must be the number.
    qint16 wholeNumber(const QString &section, const QString &key, const QString &defaultValue)
    {
        const QString value = text(section, key, defaultValue);
        if (const auto number = numberText(value)) {
            if (const auto whole = integerOf(*number))
                return *whole;
        }
        return noted(section, key, value, defaultValue);
    }

    float single(const QString &section, const QString &key, const QString &defaultValue) const
    {
        return Numbers::singleValue(text(section, key, defaultValue));
    }

    // Today's date when the key is missing or holds no date.
    QDate date(const QString &section, const QString &key)
    {
        const QDate today = QDate::currentDate();
        const QString value = text(section, key, DateText::format(today, "mm-dd-yyyy"));
        if (const auto date = DateText::read(value))
            return *date;
        m_problems << problem(section, key, value, QStringLiteral("today's date"));
        return today;
    }

    const QStringList &problems() const { return m_problems; }

private:
    qint16 noted(const QString &section, const QString &key, const QString &value, const QString &defaultValue)
    {
        m_problems << problem(section, key, value, defaultValue);
        return integerOf(Numbers::val(defaultValue)).value_or(0);
    }

    Profile::Snapshot m_ini;
    QStringList m_problems;
};

std::shared_ptr<clsEvents> readVs6Event(Vs6Values &values, int n, bool ageGroupMeet)
{
    const QString section = eventSection(n);
    auto event = std::make_shared<clsEvents>();
    event->setEventnumber(qint16(n));
    event->setName(values.text(section, "Name", Numbers::str(n)));
    event->setSex(values.text(section, "Sex", "F"));
    event->setDistance(values.wholeNumber(section, "Distance", "100"));
    event->setStroke(values.text(section, "Stroke", "free"));
    if (!ageGroupMeet) {
        // Other meet types keep their ages too; without them an event is
        // open to all ages.
        event->setMinage(values.integer(section, "Minage", "0"));
        event->setMaxage(values.integer(section, "Maxage", "99"));
    } else if (values.text(section, "AgeClass", ageGroupType) != ageGroupType) {
        event->setMinage(0);
        event->setMaxage(AgeGroup::senior_Max());
    } else {
        event->setMinage(values.integer(section, "Minage", "0"));
        event->setMaxage(values.integer(section, "Maxage", "0"));
    }
    for (qint16 key = course::YDS(); key <= course::SCM(); ++key) {
        const QString name = course().getCourseString(key);
        event->setSlowCut(key, values.single(section, "SlowCut " + name, "0"));
        event->setFastCut(key, values.single(section, "FastCut " + name, "0"));
    }
    event->setFinal(values.text(section, "Finals", "true") == u"true");
    return event;
}

void showProblems(const QString &path, const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    QStringList lines = problems.mid(0, problemsShown);
    if (problems.size() > problemsShown)
        lines << QStringLiteral("... and %1 more").arg(problems.size() - problemsShown);
    Ui::instance().message(QStringLiteral("Could not read everything in the meet file %1:\n%2").arg(path, lines.join(u'\n')));
}

// The .vs6 keys in the order they are written, made in one rewrite of the
// file that leaves it as writing them one by one would.
class Vs6Writer
{
public:
    void put(const QString &section, const QString &key, const std::optional<QString> &value)
    {
        m_writes.push_back({section, key, value});
    }
    bool writeTo(const Profile &ini) const { return ini.putProfiles(m_writes); }

private:
    std::vector<Profile::Write> m_writes;
};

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
        const bool senior = event.minage() == 0 && event.maxage() == AgeGroup::senior_Max();
        out.put(section, "AgeClass", senior ? QStringLiteral("Senior") : ageGroupType);
    }
    out.put(section, "Minage", Numbers::str(int(event.minage())));
    out.put(section, "Maxage", Numbers::str(int(event.maxage())));
    for (qint16 key = course::YDS(); key <= course::SCM(); ++key) {
        const QString name = course().getCourseString(key);
        out.put(section, "SlowCut " + name, Numbers::str(event.getSlowCut(key)));
        out.put(section, "FastCut " + name, Numbers::str(event.getFastCut(key)));
    }
    out.put(section, "Finals", event.final() ? QStringLiteral("true") : QStringLiteral("false"));
}

// A .vs4 number line: the print form of a number, with its trailing blank.
QString numberLine(int value) { return Numbers::str(value) + u' '; }
QString numberLine(float value) { return Numbers::str(value) + u' '; }

// A .vs4 text line; a line break inside would shift every line after it.
QString textLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The number at the start of a .vs4 line as a 16-bit whole number.
qint16 lineInteger(const QString &line, const QString &what)
{
    if (const auto number = integerOf(Numbers::val(line)))
        return *number;
    throw ReadFailure{QStringLiteral("the %1 \"%2\" is out of range").arg(what, line.trimmed())};
}

float lineSingle(const QString &line, const QString &what)
{
    const double value = Numbers::val(line);
    if (std::abs(value) > double(std::numeric_limits<float>::max()))
        throw ReadFailure{QStringLiteral("the %1 \"%2\" is out of range").arg(what, line.trimmed())};
    return float(value);
}

// A date line yymmdd: years 81 to 99 are 1981 to 1999, 00 to 80 are 2000 to 2080.
QDate vs4Date(const QString &line)
{
    const auto number = numberText(line);
    const double rounded = number ? Numbers::roundHalfEven(*number) : -1;
    if (rounded < 0 || rounded > 999999)
        throw ReadFailure{QStringLiteral("the meet date \"%1\" is not a date").arg(line.trimmed())};
    const int yymmdd = int(rounded);
    const int yy = yymmdd / 10000;
    const QDate date(yy > 80 ? 1900 + yy : 2000 + yy, yymmdd / 100 % 100, yymmdd % 100);
    if (!date.isValid())
        throw ReadFailure{QStringLiteral("the meet date \"%1\" is not a date").arg(line.trimmed())};
    return date;
}

} // namespace

// Prices ---------------------------------------------------------------------

float Meet::price(const char *key, const char *defaultValue) const
{
    if (m_pendingPrices.contains(key))
        return m_pendingPrices.value(key);
    return Numbers::singleValue(m_ini.getProfile(meetSection, key, defaultValue));
}

void Meet::setPrice(const char *key, float price)
{
    if (m_ini.filename().isEmpty()) {
        m_pendingPrices.insert(key, price);
        return;
    }
    m_pendingPrices.remove(key);
    m_ini.putProfile(meetSection, key, Numbers::str(price));
}

float Meet::perSwimmerPrice() const { return price("perSwimmerPrice", "1"); }
void Meet::setPerSwimmerPrice(float price) { setPrice("perSwimmerPrice", price); }
float Meet::distanceprice() const { return price("distancePrice", "5"); }
void Meet::setDistanceprice(float price) { setPrice("distancePrice", price); }
float Meet::relayprice() const { return price("relayPrice", "4"); }
void Meet::setRelayprice(float price) { setPrice("relayPrice", price); }
float Meet::eventPrice() const { return price("eventPrice", "2"); }
void Meet::setEventPrice(float price) { setPrice("eventPrice", price); }

// Reading --------------------------------------------------------------------

bool Meet::readMeet(const QString &path)
{
    m_file.setFile(path);
    m_ini.setFilename(m_file.pathName() + m_file.rootName() + QStringLiteral(".vs6"));
    m_exists = false;
    m_unreadVs4.clear();
    bool whole = true;
    if (m_file.exists()) {
        const QString extension = m_file.Extension();
        if (extension.compare(u"vs4", Qt::CaseInsensitive) == 0) {
            m_exists = true;
            whole = readVessa5(path);
        } else if (extension.compare(u"vs6", Qt::CaseInsensitive) == 0) {
            m_exists = true;
            whole = readVs6();
        }
    }
    // Converts a .vs4 meet read to its end; a partly read one is left alone.
    file ini;
    ini.setFile(m_ini.filename());
    if (!ini.exists() && m_unreadVs4.isEmpty())
        saveMeet();
    return whole;
}

bool Meet::tooLarge(const QString &path) const
{
    if (QFileInfo(Profile::pathOf(path)).size() <= largestFile)
        return false;
    Ui::instance().message(QStringLiteral("Could not read the meet file %1: it is too large for a meet file.").arg(path));
    return true;
}

bool Meet::readVs6()
{
    if (tooLarge(m_ini.filename()))
        return false;
    m_sessions.clear();
    Vs6Values values(m_ini);
    m_name = values.text(meetSection, "Name", "");
    m_date = values.date(meetSection, "Date");
    m_location = values.text(meetSection, "Location", "here");
    m_course = values.text(meetSection, "SeedCourse", "YDS");
    m_meetType = values.text(meetSection, "MeetType", ageGroupType);
    const int events = values.count(meetSection, "EventCount", "0", largestEventCount);
    const int sessions = values.count(meetSection, "Numsessions", "1", largestEventCount);
    for (int n = 1; n <= sessions; ++n) {
        const QString section = sessionSection(n);
        auto session = std::make_shared<clsSession>();
        session->setSessionName(values.text(section, "Name", "Session 1"));
        session->setLastEvent(values.integer(section, "LastEvent", "1"));
        session->setSex(values.text(section, "Sex", "N"));
        m_sessions.push_back(session);
    }
    m_events.clear();
    const bool ageGroupMeet = isAgeGroupMeet();
    for (int n = 1; n <= events; ++n)
        m_events.push_back(readVs6Event(values, n, ageGroupMeet));
    showProblems(m_ini.filename(), values.problems());
    return values.problems().isEmpty();
}

bool Meet::isAgeGroupMeet() const { return m_meetType == ageGroupType; }

bool Meet::readVessa5(const QString &path)
{
    m_events.clear();
    QString failure;
    try {
        if (!openTextFile(path))
            throw ReadFailure{m_textFile->errorString()};
        if (m_textFile->size() > largestFile)
            throw ReadFailure{QStringLiteral("it is too large for a meet file")};
        if (readTextLine() != vs4Header)
            throw ReadFailure{QStringLiteral("it does not begin with \"%1\"").arg(vs4Header)};
        m_sessions.clear();
        readVs4Header();
        readVs4Sessions(requiredLine(QStringLiteral("the sessions line")));
        for (int position = 1; !m_textFile->atEnd(); ++position)
            m_events.push_back(readVs4Event(position));
    } catch (const ReadFailure &stopped) {
        failure = stopped.reason;
    }
    m_textFile.reset();
    if (failure.isEmpty()) {
        if (m_unreadVs4 == vs4Path())
            m_unreadVs4.clear();
        return true;
    }
    m_unreadVs4 = vs4Path();
    Ui::instance().message(QStringLiteral("Could not read the meet file %1: %2.").arg(path, failure));
    return false;
}

bool Meet::openTextFile(const QString &path)
{
    m_file.setFile(path);
    m_textFile = std::make_unique<QFile>(Profile::pathOf(path));
    m_textLine = 0;
    return m_textFile->open(QIODevice::ReadOnly);
}

std::optional<QString> Meet::readTextLine()
{
    if (!m_textFile || m_textFile->atEnd())
        return std::nullopt;
    // readLine keeps one byte of its room for a terminating NUL.
    QByteArray line = m_textFile->readLine(longestLine + 1);
    if (!line.endsWith('\n')) {
        // The rest of an overlong line is passed over.
        while (!m_textFile->atEnd() && !m_textFile->readLine(longestLine + 1).endsWith('\n')) {
        }
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    ++m_textLine;
    return Windows1252::decode(line);
}

QString Meet::requiredLine(const QString &inside)
{
    if (auto line = readTextLine())
        return *line;
    throw ReadFailure{QStringLiteral("the file ends at line %1, inside %2").arg(m_textLine + 1).arg(inside)};
}

void Meet::readVs4Header()
{
    const QString header = QStringLiteral("the meet's header");
    m_name = requiredLine(header).trimmed();
    m_location = requiredLine(header).trimmed();
    m_date = vs4Date(requiredLine(header));
    m_course = requiredLine(header).trimmed().toUpper();
}

void Meet::readVs4Sessions(const QString &sessionsLine)
{
    static const QString label = QStringLiteral("Sessions:");
    const qsizetype at = sessionsLine.indexOf(label);
    if (at < 0)
        return;
    const auto number = numberText(sessionsLine.mid(at + label.size() + 1));
    const auto count = number ? integerOf(*number) : std::nullopt;
    if (!count)
        throw ReadFailure{QStringLiteral("the sessions line \"%1\" has no session count").arg(sessionsLine)};
    for (int n = 1; n <= *count; ++n) {
        const QString inside = QStringLiteral("session %1").arg(n);
        const QString name = requiredLine(inside);
        const QString second = requiredLine(inside).trimmed();
        const qint16 last = lineInteger(second, QStringLiteral("last event of session %1").arg(n));
        const qsizetype blank = second.indexOf(u' ');
        const bool seen = std::any_of(m_sessions.begin(), m_sessions.end(),
                                      [&](const SessionPtr &session) { return session->SessionName() == name; });
        if (seen)
            continue;
        if (m_sessions.size() >= std::size_t(largestEventCount))
            throw ReadFailure{QStringLiteral("it holds more sessions than a meet can have")};
        auto session = std::make_shared<clsSession>();
        session->setSessionName(name);
        session->setLastEvent(last);
        session->setSex(blank < 0 ? second : second.mid(blank + 1));
        m_sessions.push_back(session);
    }
}

Meet::EventPtr Meet::readVs4Event(int position)
{
    if (position > largestEventCount)
        throw ReadFailure{QStringLiteral("it holds more events than a meet can have")};
    const QString inside = QStringLiteral("event %1").arg(position);
    auto line = [&] { return requiredLine(inside); };
    auto event = std::make_shared<clsEvents>();
    event->setName(QString::number(lineInteger(line(), "number of " + inside)));
    event->setCourseKey(courseKey());
    event->setEventnumber(qint16(position));
    event->setSex(line());
    event->setMinage(lineInteger(line(), "minimum age of " + inside));
    const qint16 maxage = lineInteger(line(), "maximum age of " + inside);
    event->setMaxage(maxage == 25 ? AgeGroup::senior_Max() : maxage);
    event->setDistance(lineInteger(line(), "distance of " + inside));
    event->setStroke(line());
    event->setSlowcut(lineSingle(line(), "slow cut of " + inside));
    event->setFastcut(lineSingle(line(), "fast cut of " + inside));
    event->setFinal(Numbers::val(line()) != 0);
    line(); // links: not used
    return event;
}

// Writing --------------------------------------------------------------------

bool Meet::saveMeet()
{
    if (m_sessions.empty()) {
        auto session = std::make_shared<clsSession>();
        session->setSessionName(QStringLiteral("all"));
        session->setSex(QStringLiteral("N"));
        session->setLastEvent(eventCount());
        m_sessions.push_back(session);
    }
    Vs6Writer out;
    out.put(meetSection, "Name", m_name);
    out.put(meetSection, "Date", DateText::format(m_date, "mm-dd-yyyy"));
    out.put(meetSection, "Location", m_location);
    out.put(meetSection, "SeedCourse", m_course);
    out.put(meetSection, "MeetType", m_meetType);
    out.put(meetSection, "EventCount", Numbers::str(int(eventCount())));
    out.put(meetSection, "Numsessions", m_events.empty() ? QStringLiteral("0") : Numbers::str(int(numsessions())));
    for (auto price = m_pendingPrices.cbegin(); price != m_pendingPrices.cend(); ++price)
        out.put(meetSection, price.key(), Numbers::str(price.value()));
    int n = 0;
    for (const SessionPtr &session : m_sessions)
        writeVs6Session(out, ++n, *session);
    n = 0;
    const bool ageGroupMeet = isAgeGroupMeet();
    for (const EventPtr &event : m_events)
        writeVs6Event(out, ++n, *event, ageGroupMeet);
    if (!out.writeTo(m_ini))
        return false;
    m_pendingPrices.clear();
    return saveVessa5();
}

QString Meet::vs4Path() const
{
    if (m_file.Extension().compare(u"vs4", Qt::CaseInsensitive) == 0)
        return m_file.getFile();
    return m_file.pathName() + m_file.rootName() + QStringLiteral(".vs4");
}

QStringList Meet::vs4Lines() const
{
    QStringList lines{vs4Header, textLine(Meetname()), textLine(location()), DateText::format(m_date, "yymmdd"),
                      textLine(course()), QStringLiteral("Sessions: 0")};
    for (const EventPtr &event : m_events) {
        const qint16 maxage = event->maxage() == AgeGroup::senior_Max() ? 25 : event->maxage();
        const bool freeRelay = event->stroke().toUpper() == u"FREE RELAY";
        lines << textLine(event->Name()) << textLine(event->Sex()) << numberLine(int(event->minage()))
              << numberLine(int(maxage)) << numberLine(int(event->Distance()))
              << (freeRelay ? QStringLiteral("RELAY") : textLine(event->stroke())) << numberLine(event->slowcut())
              << numberLine(event->fastcut()) << numberLine(event->final() ? 1 : 0) << numberLine(0);
    }
    return lines;
}

bool Meet::saveVessa5()
{
    const QString path = vs4Path();
    file vs4;
    vs4.setFile(path);
    // A .vs4 file that could not be read is kept as it is.
    if (!vs4.exists() || path == m_unreadVs4)
        return true;
    QByteArray bytes;
    for (const QString &line : vs4Lines())
        bytes += Windows1252::encode(line) + "\r\n";
    QSaveFile out(Profile::pathOf(path));
    out.setDirectWriteFallback(true);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}
