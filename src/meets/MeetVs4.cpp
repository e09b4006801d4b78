// Meet's older sibling file, the .vs4: its text lines read into the meet,
// and written from it when the meet's folder holds one.
#include "meets/Meet.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Windows1252.h"
#include "foundation/course.h"
#include "meets/AgeGroup.h"
#include "meets/MeetFiles.h"
#include "platform/ErrorResult.h"
#include "platform/ReplacingFile.h"
#include "platform/Ui.h"

#include <algorithm>

// The read throws MeetFiles::ReadFailure inside the lambda to stop at the first fatal fault, and
// orElse turns it into failure. Faults that do not stop it are collected in problems and only
// shown. The result is true only when the whole file was read with no problems. m_events is
// cleared first, so after a stopped read it holds just the events read before the stop.
bool Meet::readVessa5(const QString &path)
{
    m_events.clear();
    // m_file is set before reading so that vs4Path() below names the file being read.
    m_file.setFile(path);
    QString failure;
    QStringList unswimmable;
    QStringList problems;
    ErrorResult::orElse<MeetFiles::ReadFailure>(
        [&] {
            MeetFiles::Vs4TextFile lines(Profile::pathOf(path));
            if (!lines.open())
                throw MeetFiles::ReadFailure{lines.errorString()};
            if (lines.readLine() != MeetFiles::vs4Header)
                throw MeetFiles::ReadFailure{QStringLiteral("it does not begin with \"%1\"").arg(MeetFiles::vs4Header)};
            // Sessions are cleared only after the first line matches, so a file that is not a .vs4
            // at all leaves the old sessions in place.
            m_sessions.clear();
            readVs4Header(lines, problems);
            readVs4Sessions(lines, lines.requiredLine(QStringLiteral("the sessions line")), problems);
            // Events follow the sessions until the end of the file, ten lines each, numbered by
            // their position from 1.
            for (int position = 1; !lines.atEnd(); ++position) {
                m_events.push_back(readVs4Event(lines, position, problems));
                if (auto named = MeetFiles::unswimmableDistance(MeetFiles::eventSection(position), *m_events.back()))
                    unswimmable << *named;
            }
        },
        [&](const MeetFiles::ReadFailure &stopped) { failure = stopped.reason; });
    if (failure.isEmpty()) {
        // A successful read of the file that was marked unreadable lifts the mark, so saves may
        // rewrite it again.
        if (m_unreadVs4 == vs4Path())
            m_unreadVs4.clear();
        MeetFiles::showProblems(path, problems, unswimmable);
        return problems.isEmpty();
    }
    // The mark keeps rewritesVessa5 from overwriting a .vs4 whose contents were never read into
    // the meet.
    m_unreadVs4 = vs4Path();
    Ui::instance().message(QStringLiteral("Could not read the meet file %1: %2.").arg(path, failure));
    return false;
}

void Meet::readVs4Header(MeetFiles::Vs4TextFile &lines, QStringList &problems)
{
    const QString header = QStringLiteral("the meet's header");
    // The header is four lines in this order: name, location, date, seed course.
    m_name = lines.requiredLine(header).trimmed();
    m_location = lines.requiredLine(header).trimmed();
    m_date = MeetFiles::vs4Date(lines.requiredLine(header));
    const QString courseLine = lines.requiredLine(header).trimmed();
    const std::optional<qint16> key = ::course::read(courseLine);
    if (!key)
        problems << QStringLiteral("the seed course \"%1\" is no course; YDS is used").arg(courseLine);
    // An unknown course is recorded as a problem and read as YDS, so the meet always has a course.
    m_course = ::course().getCourseString(key.value_or(::course::YDS()));
}

void Meet::readVs4Sessions(MeetFiles::Vs4TextFile &lines, const QString &sessionsLine, QStringList &problems)
{
    static const QString label = QStringLiteral("Sessions:");
    const qsizetype at = sessionsLine.indexOf(label);
    // A sessions line without the label gives a meet with no sessions, and the event lines start
    // right after it.
    if (at < 0)
        return;
    // The count starts one character past the label, skipping its separator: "Sessions: 3" gives
    // 3.
    const auto count = MeetFiles::wholeText(sessionsLine.mid(at + label.size() + 1));
    if (!count)
        throw MeetFiles::ReadFailure{QStringLiteral("the sessions line \"%1\" has no session count").arg(sessionsLine)};
    // Each session is two lines: its name, then the last event and an optional sex, as "12 F"
    // (last 12, sex F) or "12" (sex empty).
    for (int n = 1; n <= *count; ++n) {
        const QString inside = QStringLiteral("session %1").arg(n);
        const QString name = lines.requiredLine(inside);
        const QString second = lines.requiredLine(inside).trimmed();
        const qsizetype blank = second.indexOf(u' ');
        const qint16 last = MeetFiles::lineInteger(blank < 0 ? second : second.left(blank),
                                                   QStringLiteral("last event of session %1").arg(n));
        const bool seen = std::any_of(m_sessions.begin(), m_sessions.end(),
                                      [&](const SessionPtr &session) { return session->SessionName() == name; });
        // A session named like an earlier one is skipped, but its two lines have already been
        // read, so the events that follow stay aligned.
        if (seen)
            continue;
        // The session list is capped at largestEventCount entries, and a file with more stops the
        // whole read.
        if (m_sessions.size() >= std::size_t(largestEventCount))
            throw MeetFiles::ReadFailure{QStringLiteral("it holds more sessions than a meet can have")};
        auto session = std::make_shared<clsSession>();
        session->setSessionName(name);
        session->setLastEvent(last);
        // A line without a sex ("12") is a session of no sex (its number is
        // none); another word is for all, said.
        const QString sex = blank < 0 ? QString() : second.mid(blank + 1).trimmed();
        if (!MeetFiles::isSessionSex(sex))
            problems << QStringLiteral("the sex \"%1\" of %2 is no session's sex code; N (all) is used").arg(sex, inside);
        session->setSex(MeetFiles::isSessionSex(sex) ? sex : QStringLiteral("N"));
        m_sessions.push_back(session);
    }
}

Meet::EventPtr Meet::readVs4Event(MeetFiles::Vs4TextFile &lines, int position, QStringList &problems)
{
    // An event position past largestEventCount stops the whole read rather than dropping the extra
    // events.
    if (position > largestEventCount)
        throw MeetFiles::ReadFailure{QStringLiteral("it holds more events than a meet can have")};
    const QString inside = QStringLiteral("event %1").arg(position);
    auto line = [&] { return lines.requiredLine(inside); };
    auto event = std::make_shared<clsEvents>();
    // The event's name is the number written in the file, while its event number is its position,
    // so the two may differ.
    event->setName(QString::number(MeetFiles::lineInteger(line(), "number of " + inside)));
    // Events take the meet's own course, read in the header, because the file holds none per
    // event.
    event->setCourseKey(courseKey());
    event->setEventnumber(qint16(position));
    const QString sex = line();
    if (!MeetFiles::isEventSex(sex))
        problems << QStringLiteral("the sex \"%1\" of %2 is no sex code; F is used").arg(sex.trimmed(), inside);
    event->setSex(MeetFiles::isEventSex(sex) ? sex : QStringLiteral("F"));
    event->setMinage(MeetFiles::lineAge(line(), "minimum age of " + inside));
    const qint16 maxage = MeetFiles::lineAge(line(), "maximum age of " + inside);
    // The written form of the senior maximum age is read back as AgeGroup::senior_Max(), undoing
    // what vs4Lines writes for it; any other age is kept as read.
    event->setMaxage(maxage == MeetFiles::vs4Maxage(AgeGroup::senior_Max()) ? AgeGroup::senior_Max() : maxage);
    event->setDistance(MeetFiles::lineDistance(line(), "distance of " + inside));
    event->setStroke(line());
    event->setSlowcut(MeetFiles::lineCut(line(), "slow cut of " + inside, problems));
    event->setFastcut(MeetFiles::lineCut(line(), "fast cut of " + inside, problems));
    event->setFinal(MeetFiles::lineInteger(line(), "finals flag of " + inside) != 0);
    line(); // links: not used
    return event;
}

// Writing --------------------------------------------------------------------

QString Meet::vs4Path() const
{
    // "FALL.vs6" gives "FALL.vs4"; a meet read from a .vs4 gives its own path back.
    if (m_file.Extension().compare(u"vs4", Qt::CaseInsensitive) == 0)
        return m_file.getFile();
    return file::changeExtension(m_file.getFile(), QStringLiteral("vs4"));
}

QStringList Meet::vs4Lines() const
{
    // "Sessions: 0" is always written, so a file written here reads back with no sessions.
    QStringList lines{MeetFiles::vs4Header, MeetFiles::textLine(Meetname()), MeetFiles::textLine(location()), DateText::format(m_date, "yymmdd"),
                      MeetFiles::textLine(course()), QStringLiteral("Sessions: 0")};
    for (const EventPtr &event : m_events) {
        const qint16 maxage = MeetFiles::vs4Maxage(event->maxage());
        // A Free Relay, in any letter case, is written as "RELAY"; the final 0 of each event fills
        // the links line that reading skips.
        const bool freeRelay = event->stroke().toUpper() == u"FREE RELAY";
        lines << MeetFiles::textLine(event->Name()) << MeetFiles::textLine(event->Sex()) << MeetFiles::numberLine(int(event->minage()))
              << MeetFiles::numberLine(int(maxage)) << MeetFiles::numberLine(int(event->Distance()))
              << (freeRelay ? QStringLiteral("RELAY") : MeetFiles::textLine(event->stroke())) << MeetFiles::numberLine(event->slowcut())
              << MeetFiles::numberLine(event->fastcut()) << MeetFiles::numberLine(event->final() ? 1 : 0) << MeetFiles::numberLine(0);
    }
    return lines;
}

bool Meet::rewritesVessa5() const
{
    // Only a .vs4 that already exists is rewritten, so a meet that has none never gets one from a
    // save.
    const QString path = vs4Path();
    file vs4;
    vs4.setFile(path);
    // A .vs4 file that could not be read is kept as it is.
    return vs4.exists() && path != m_unreadVs4;
}

QStringList Meet::vs4Unreadable() const
{
    // When no .vs4 is rewritten, nothing can be refused, and an empty list lets the save go on.
    if (!rewritesVessa5())
        return {};
    std::vector<Profile::Write> values;
    QStringList refused;
    if (const QString date = MeetFiles::vs4DateRefusal(m_date); !date.isEmpty())
        refused << date;
    int n = 0;
    for (const EventPtr &event : m_events) {
        // Events are numbered from 1 in their order, matching the positions they take in the
        // written file.
        const std::vector<Profile::Write> eventValues = MeetFiles::vs4EventValues(++n, *event);
        values.insert(values.end(), eventValues.begin(), eventValues.end());
        if (const QString age = MeetFiles::vs4MaxageRefusal(n, *event); !age.isEmpty())
            refused << age;
    }
    return MeetFiles::vs4Unreadable(values) + refused;
}

bool Meet::saveVessa5(ReplacingFileSet *set)
{
    // Returning true without writing lets a save with no .vs4 carry on with its other files.
    if (!rewritesVessa5())
        return true;
    if (const QStringList refused = vs4Unreadable(); !refused.isEmpty()) {
        // Any refused value fails this part of the save before a byte is written, and m_saveError
        // holds every reason joined with "; ".
        m_saveError = QStringLiteral("the meet holds values its .vs4 file cannot: ") + refused.join(QStringLiteral("; "));
        return false;
    }
    const QString path = vs4Path();
    QByteArray bytes;
    for (const QString &line : vs4Lines())
        bytes += Windows1252::encode(line) + "\r\n";
    const QString target = Profile::pathOf(path);
    // Replaced in one step, and with the other files of a save in one set.
    return ReplacingFile::write(target, bytes, &m_saveError, set);
}
