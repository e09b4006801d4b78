// Automatic relay selection: the teams of the current relay event from the
// swimmers' best times at a quarter of the relay distance.
#include "relays/RelayEntries.h"

#include "entries/clsEntries.h"
#include "foundation/Numbers.h"
#include "foundation/times.h"
#include "meets/clsEvents.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "roster/Squads.h"
#include "roster/SwimmerAge.h"

#include <QDate>
#include <QSet>

#include <array>

#include <optional>
#include <stdexcept>

namespace {

constexpr float SelectionNoTime = 10000;
constexpr qint16 FreeRelayStroke = 6;

// Each qualifying swimmer's best valid swim in one stroke, distance and
// course; the age is checked by the caller. Ties in time come by kid key.
const QString BestTimesSql = QStringLiteral(
    "SELECT Kids.KidKey, Kids.Nickname, Kids.Lname, Kids.Birthday, MIN(SwimEvents.swimtime) AS best "
    "FROM Kids INNER JOIN Squads ON Kids.SquadKey = Squads.SquadKey "
    "INNER JOIN SwimEvents ON Kids.KidKey = SwimEvents.kidKey "
    "WHERE Kids.Active <> 0 %2 AND SwimEvents.strokeKey = ? AND SwimEvents.Distance = ? "
    "AND SwimEvents.courseKey = ? AND Kids.Sex = ? AND ") + times::packedTimeSql(QStringLiteral("SwimEvents.swimtime")) + QStringLiteral(" "
    "AND Kids.SquadKey IN (%1) "
    "GROUP BY Kids.KidKey ORDER BY best, Kids.KidKey");

// The age as the club's program always took it: the days from the birthday
// to the meet read as a date counted from 30 December 1899, its year's last
// two digits. Nothing for a swimmer born after the meet, or without a birthday.
std::optional<int> selectionAge(const QDate &birthday, const QDate &meetDate)
{
    if (!birthday.isValid() || !meetDate.isValid() || birthday > meetDate)
        return std::nullopt;
    return SwimmerAge::byDays(birthday, meetDate);
}

} // namespace

// One stroke's candidates, fastest first, with a current row.
class RelayEntries::BestTimes
{
public:
    struct Candidate
    {
        qint32 kidKey = 0;
        float time = 0;
        QString name;
    };

    std::vector<Candidate> rows;
    // Swimmers left out of an age group's teams for want of a birthday.
    QStringList noBirthday;
    std::size_t current = 0;

    bool atEnd() const { return current >= rows.size(); }
    const Candidate &row() const { return rows[current]; }
    void rewind() { current = 0; }
};

RelayEntries::BestTimes RelayEntries::openBestTimes(qint16 strokeKey, bool attachedOnly) const
{
    if (!m_db)
        throw std::logic_error("The relay entries have no database.");
    BestTimes list;
    const QList<qint32> squadKeys = m_squads ? m_squads->getSquadKeys() : QList<qint32>();
    if (squadKeys.isEmpty())
        return list;
    const clsEvents &event = *m_currentEvent;
    QStringList marks;
    QVariantList values{strokeKey, int(Numbers::roundHalfEven(event.Distance() / 4.0)), meet().courseKey(), event.Sex()};
    for (qint32 key : squadKeys) {
        marks << QStringLiteral("?");
        values << key;
    }
    const QString sql = BestTimesSql.arg(marks.join(u','), attachedOnly ? QStringLiteral("AND Kids.Attached <> 0") : QString());
    m_db->readRows(sql, values, [&](const Statement &rows) {
        const auto text = [&rows](int column) { return rows.columnIsNull(column) ? QString() : rows.column(column).toString(); };
        const QDate birthday = QDate::fromString(text(3).left(10), Qt::ISODate);
        const QString name = text(1) + u' ' + text(2);
        // An open event takes every age; an age group no one without a birthday.
        if (!SwimmerAge::isKnown(birthday) && !event.isSenior()) {
            list.noBirthday << name;
            return;
        }
        const std::optional<int> age = selectionAge(birthday, meet().MeetDate());
        if (SwimmerAge::isKnown(birthday) && (!age || *age < event.minage() || *age > event.maxage()))
            return;
        list.rows.push_back({qint32(rows.columnInt64(0)), rows.column(4).toFloat(), name});
    });
    return list;
}

void RelayEntries::computeRelays(const clsEntries &entries)
{
    m_selection = &entries;
    m_shortfall.clear();
    if (!m_currentEvent || !m_hasTeams || !m_currentTeams || m_currentTeams->count() == 0)
        return;
    QStringList noBirthday;
    if (m_currentEvent->strokeKey() == FreeRelayStroke) {
        BestTimes free = openBestTimes(1);
        noBirthday = free.noBirthday;
        computeFreeRelays(free);
    } else {
        std::vector<BestTimes> lists;
        for (qint16 strokeKey : {2, 3, 4, 1}) {
            lists.push_back(openBestTimes(strokeKey));
            for (const QString &name : lists.back().noBirthday)
                if (!noBirthday.contains(name))
                    noBirthday << name;
        }
        computeMedleyRelays(lists);
    }
    m_shortfall = describeShortfall();
    if (!noBirthday.isEmpty()) {
        if (!m_shortfall.isEmpty())
            m_shortfall += QStringLiteral("\n\n");
        m_shortfall += QStringLiteral("No birthday is stored for %1: left out of the teams of event %2, which takes "
                                      "swimmers by age.")
                           .arg(noBirthday.join(QStringLiteral(", ")))
                           .arg(m_currentEvent->eventnumber());
    }
}

// The swimmers who could swim a leg of the current event: of any stroke of
// a medley (and not scratched), or free.
QSet<qint32> RelayEntries::qualifiers(bool attachedOnly) const
{
    const bool medley = m_currentEvent->strokeKey() != FreeRelayStroke;
    QSet<qint32> keys;
    for (qint16 strokeKey : medley ? std::vector<qint16>{2, 3, 4, 1} : std::vector<qint16>{1})
        for (const BestTimes::Candidate &row : openBestTimes(strokeKey, attachedOnly).rows)
            if (!medley || !m_selection || !m_selection->isScratched(row.kidKey))
                keys.insert(row.kidKey);
    return keys;
}

// Teams left without four swimmers have no entry time: say why, with what
// a relay swimmer needs and how many swimmers had it.
QString RelayEntries::describeShortfall() const
{
    QStringList letters;
    for (int t = 1; t <= m_currentTeams->count(); ++t)
        if (m_currentTeams->getRelayEntry(t)->swimmerCount() < RelayEntry::LegsPerTeam)
            letters << RelayEntry::letterOf(t);
    if (letters.isEmpty())
        return {};
    const clsEvents &event = *m_currentEvent;
    const bool medley = event.strokeKey() != FreeRelayStroke;
    const qsizetype qualified = qualifiers(true).size();
    const qsizetype unattached = qualifiers(false).size() - qualified;
    QString text =
        QStringLiteral("%1 %2 of event %3 (%4) could not be given four swimmers and %5 no entry time: %6."
                       "\n\nA relay swimmer is active and marked Attached, of the event's "
                       "sex and ages on the meet date, and has a time at %7 in %8%9.")
            .arg(letters.size() == 1 ? QStringLiteral("Team") : QStringLiteral("Teams"), letters.join(QStringLiteral(", ")))
            .arg(event.eventnumber())
            .arg((event.sexString() + u' ' + event.AgeString() + u' ' + event.Strokename()).simplified())
            .arg(letters.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"))
            .arg(qualified == 0   ? QStringLiteral("no swimmer of the chosen squads qualifies")
                 : qualified == 1 ? QStringLiteral("only 1 swimmer of the chosen squads qualifies")
                                  : QStringLiteral("only %1 swimmers of the chosen squads qualify").arg(qualified))
            .arg(Numbers::roundHalfEven(event.Distance() / 4.0))
            .arg(meet().course())
            .arg(medley ? QStringLiteral(" in the stroke of the leg, with an entry in this meet that is not scratched; "
                                         "no one swims two legs")
                        : QString());
    if (unattached > 0)
        text += QStringLiteral("\n%1 more would qualify if marked Attached.").arg(unattached);
    return text;
}

void RelayEntries::computeFreeRelays(BestTimes &free)
{
    times swimTime(4000);
    free.rewind();
    for (int i = 1; i <= m_currentTeams->count(); ++i) {
        RelayEntry &team = *m_currentTeams->getRelayEntry(i);
        ++m_candidates;
        // Nobody of an earlier selection stays on the team.
        team.clearAllLegs();
        float seconds = 0;
        for (qint16 position = 1; position <= RelayEntry::LegsPerTeam && !free.atEnd(); ++position, ++free.current) {
            seconds += swimTime.getSeconds(free.row().time);
            team.addEntry(position, free.row().kidKey, free.row().time, free.row().name);
        }
        // A team short of swimmers has no entry time.
        team.setTime(team.computedCount() == RelayEntry::LegsPerTeam ? swimTime.getMinutes(seconds) : SelectionNoTime);
        team.setName(RelayEntry::letterOf(i));
    }
}

// lists: back, breast, fly, free. Candidate k starts with stroke k of them
// and takes the others in that order, wrapping round.
void RelayEntries::computeMedleyRelays(std::vector<BestTimes> &lists)
{
    m_used.clear();
    const int teams = m_currentTeams->count();
    m_currentTeams->clear();
    for (int i = 1; i <= teams; ++i) {
        RelayEntryPtr winner;
        float best = SelectionNoTime;
        // A team short of a stroke never ranks ahead of a complete one; among
        // short ones the one with most legs wins, the earlier on a tie.
        RelayEntryPtr fallback;
        for (int k = 0; k < 4; ++k) {
            RelayEntryPtr candidate = medleyCandidate(lists, k);
            if (candidate->swimmerCount() == RelayEntry::LegsPerTeam) {
                const float time = candidate->getTime();
                if (time < best) {
                    best = time;
                    winner = candidate;
                }
            } else if (candidate->swimmerCount() > 0
                       && (!fallback || candidate->swimmerCount() > fallback->swimmerCount())) {
                fallback = candidate;
            }
        }
        if (!winner)
            winner = fallback;
        if (!winner)
            winner = std::make_shared<RelayEntry>();
        for (int leg = 1; leg <= winner->computedCount(); ++leg)
            m_used.Addkid(winner->getKidKey(leg));
        // Four legs decide the team's time, saved with it as in the entry
        // files; a short team has none.
        winner->setTime(winner->swimmerCount() == RelayEntry::LegsPerTeam ? winner->getTime() : SelectionNoTime);
        winner->setName(RelayEntry::letterOf(i));
        m_currentTeams->addEntry(winner);
    }
}

// The candidate takes its strokes in its own order, but its legs stand in
// medley order (back, breast, fly, free): meet software reads a medley leg's
// stroke from its number. A stroke nobody was found for is an empty place
// when a later stroke has a swimmer.
RelayEntryPtr RelayEntries::medleyCandidate(std::vector<BestTimes> &lists, int first)
{
    for (BestTimes &list : lists)
        list.rewind();
    ++m_candidates;
    RelayEntry taken;
    std::array<RelayLegPtr, 4> legOfStroke;
    for (int k = 0; k < 4; ++k) {
        const std::size_t stroke = std::size_t((first + k) % 4);
        if (tryStroke(lists[stroke], taken))
            legOfStroke[stroke] = taken.getLeg(taken.computedCount());
    }
    auto candidate = std::make_shared<RelayEntry>();
    const auto last = std::find_if(legOfStroke.rbegin(), legOfStroke.rend(), [](const RelayLegPtr &leg) { return leg != nullptr; });
    for (auto leg = legOfStroke.begin(); leg != last.base(); ++leg)
        if (*leg)
            candidate->addEntry(qint16(candidate->computedCount() + 1), (*leg)->getKidKey(), (*leg)->getTime(), (*leg)->getName());
        else
            candidate->addEmptyPlace();
    return candidate;
}

bool RelayEntries::tryStroke(BestTimes &list, RelayEntry &candidate)
{
    for (; !list.atEnd(); ++list.current) {
        const BestTimes::Candidate &row = list.row();
        if (m_used.isUsed(row.kidKey) || (m_selection && m_selection->isScratched(row.kidKey)))
            continue;
        if (candidate.addEntry(qint16(candidate.computedCount() + 1), row.kidKey, row.time, row.name))
            return true;
    }
    return false;
}
