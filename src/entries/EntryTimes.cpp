/*
 * Chooses one swimmer's entry time for one individual event. findBest gathers a best swim per
 * course, and time_OK judges the meet-course time against the cuts. Then, by mode, it either
 * converts the other courses into the meet's course and takes the fastest, or takes the first
 * course whose own cuts its unconverted time meets. setRec and setConvert must come before
 * time_OK.
 */
#include "entries/EntryTimes.h"

#include "entries/Conversions.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"

namespace {

// Distances swum as one event in yards and in metres (400 m for 500 yd ...).
bool entryTimeBand(qint32 distance, qint32 &low, qint32 &high)
{
    // Each pair is a metre distance and the yard distance swum in its place; a distance inside a
    // pair, such as 500, yields the bounds 400 and 500.
    static constexpr std::array<std::array<qint32, 2>, 3> bands{{{400, 500}, {800, 1000}, {1500, 1650}}};
    for (const auto &band : bands)
        if (band[0] <= distance && distance <= band[1]) {
            low = band[0];
            high = band[1];
            return true;
        }
    return false;
}

bool validCourseKey(qint32 key) { return key >= 1 && key <= 3; }

} // namespace

void EntryTimes::setRec(const SwimRows &swims, qint16 meetCourse, bool allowNT, const QString &sex)
{
    m_swims = &swims;
    // An out-of-range key falls back to yards, so m_meetCourse can always index the per-course
    // arrays.
    m_meetCourse = validCourseKey(meetCourse) ? meetCourse : course::YDS();
    m_allowNT = allowNT;
    m_sex = sex;
}

void EntryTimes::setConvert(bool doConvert, bool nonConform, const Conversions *conversions)
{
    m_doConvert = doConvert;
    m_nonConform = nonConform;
    m_conversions = conversions;
}

qint32 EntryTimes::meetKey() const
{
    return validCourseKey(m_chosenCourse) ? m_bestMeet[std::size_t(m_chosenCourse)] : 0;
}

// Another distance of the band stands in only for the other kind of course:
// a 400 m swim for a 500 yd event, never a 400 yd swim for a 500 yd event.
bool EntryTimes::matchesDistance(qint32 rowDistance, qint32 rowCourse, qint16 eventDistance) const
{
    if (rowDistance == eventDistance)
        return true;
    qint32 low = 0;
    qint32 high = 0;
    if (!entryTimeBand(eventDistance, low, high) || rowDistance < low || rowDistance > high)
        return false;
    // A 500 yd row counts for a 400 event of a metres meet, since only one side is yards; a 500 m
    // row does not, since neither side is.
    return (rowCourse == course::YDS()) != (m_meetCourse == course::YDS());
}

void EntryTimes::findBest(const clsEvents &event)
{
    m_bestTime.fill(NT);
    m_bestMeet.fill(0);
    if (!m_swims)
        return;
    const SwimRows &rows = *m_swims;
    const qint16 strokeKey = event.strokeKey();
    const qint16 distance = event.Distance();
    qint32 lastCourse = 0;
    bool taken = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SwimRow &row = rows[i];
        // A row is taken only when its course differs from the course taken just before it, so in
        // a run of rows of one course only the first counts.
        if (row.strokeKey == strokeKey && row.courseKey != lastCourse && validCourseKey(row.courseKey)
            && matchesDistance(row.distance, row.courseKey, distance)) {
            lastCourse = row.courseKey;
            m_bestTime[std::size_t(row.courseKey)] = row.swimtime;
            m_bestMeet[std::size_t(row.courseKey)] = row.meetKey;
            taken = true;
        }
        // Once something is taken, the scan stops before a row of another stroke or of a longer
        // distance than the event's.
        if (taken && i + 1 < rows.size() && (rows[i + 1].strokeKey != strokeKey || rows[i + 1].distance > distance))
            break;
    }
}

bool EntryTimes::passesCuts(float time, float slow, float fast) const
{
    // A zero cut means no cut. With a slow cut of 30.00 and a fast cut of 25.00, 28.50 passes
    // while 24.00 and 31.00 fail; with both cuts 0, any time other than NT passes.
    if (time != NT && time > fast && (slow == 0 || time <= slow))
        return true;
    return fast == 0 && slow != 0 && time < slow;
}

bool EntryTimes::acceptsNonconforming(float time, float slow, float fast) const
{
    if (fast > 0)
        return time > fast && ((0 < slow && slow < NT && time <= slow) || (slow == 0 && time != NT));
    return 0 < slow && slow < NT && time <= slow;
}

void EntryTimes::convertBest(qint16 courseKey, const clsEvents &event)
{
    float &best = m_bestTime[std::size_t(courseKey)];
    if (best <= 0 || best == NT || !m_conversions)
        return;
    const std::optional<float> factor =
        m_conversions->findFactor(m_sex, courseKey, event.Distance(), event.strokeKey(), m_meetCourse);
    if (!factor) {
        // Taking the time unconverted would seed the swimmer with a time of another course.
        const course courses;
        const QString problem = QStringLiteral("No conversion factor for %1 %2 %3 %4 to %5")
                                    .arg(m_sex, courses.getCourseString(courseKey), QString::number(event.Distance()),
                                         stroke().getStrokeName(event.strokeKey()),
                                         courses.getCourseString(m_meetCourse));
        if (!m_problems.contains(problem))
            m_problems << problem;
        // Dropping the course to NT makes the fastest-course pick in time_OK pass over it; the
        // problem text is kept once however many swimmers hit it.
        best = NT;
        return;
    }
    if (!m_times)
        m_times.emplace(m_conversions->divideLimit());
    float value = best;
    m_times->setSingle(value);
    best = m_times->multiply(*factor);
    // Converted, the time is one of the meet's course, a factor of 1 too:
    // meet software would otherwise convert it again.
    m_converted[std::size_t(courseKey)] = true;
}

bool EntryTimes::time_OK(clsEvents &event, float &time, qint16 &courseOut, const Meet &)
{
    event.setCourseKey(m_meetCourse);
    findBest(event);
    const float slow = event.slowcut();
    const float fast = event.fastcut();

    m_chosenCourse = m_meetCourse;
    bool answer = false;
    float candidate = m_bestTime[std::size_t(m_meetCourse)];
    if (candidate >= NT) {
        candidate = NT;
        answer = m_allowNT;
    }
    if (slow == 0 && fast == 0)
        answer = true;
    m_converted.fill(false);
    const auto finish = [&](bool result) {
        time = candidate;
        // A converted time is reported in the meet's course, an unconverted one in the course it
        // was swum in.
        courseOut = m_converted[std::size_t(m_chosenCourse)] ? m_meetCourse : m_chosenCourse;
        return result;
    };
    // A meet-course time faster than the fast cut rules the swimmer out before any other course is
    // tried.
    if (fast > 0 && candidate < fast)
        return finish(false);
    if (passesCuts(candidate, slow, fast))
        answer = true;

    // Convert mode replaces the answer. The fastest of the three courses must pass the meet's
    // cuts; on a tie the meet's course wins, then the lowest key.
    if (m_doConvert && !m_nonConform) {
        for (qint16 i = 1; i <= 3; ++i)
            if (i != m_meetCourse)
                convertBest(i, event);
        float fastest = m_bestTime[std::size_t(m_meetCourse)];
        qint16 fastestCourse = m_meetCourse;
        for (qint16 i = 1; i <= 3; ++i)
            if (i != m_meetCourse && m_bestTime[std::size_t(i)] < fastest) {
                fastest = m_bestTime[std::size_t(i)];
                fastestCourse = i;
            }
        answer = passesCuts(fastest, slow, fast);
        candidate = fastest;
        m_chosenCourse = fastestCourse;
    } else if (m_nonConform && !m_doConvert && !answer) {
        for (qint16 i = 1; i <= 3; ++i) {
            const float t = m_bestTime[std::size_t(i)];
            if (acceptsNonconforming(t, event.getSlowCut(i), event.getFastCut(i))) {
                answer = true;
                candidate = t;
                m_chosenCourse = i;
                break;
            }
        }
    }
    // Whatever the mode, an NT entry stands only when NT entries are allowed.
    if (candidate >= NT && !m_allowNT)
        answer = false;
    return finish(answer);
}
