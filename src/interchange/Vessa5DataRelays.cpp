// The split rows and relay results of the sibling meet program's files.

#include "interchange/Vessa5Data.h"

#include "foundation/stroke.h"
#include "foundation/times.h"
#include "interchange/SkippedValues.h"
#include "interchange/SplitRules.h"
#include "interchange/SwimRows.h"
#include "meets/Meet.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"

namespace {

constexpr qint16 SiblingPrelimRound = 2;
constexpr qint16 SiblingFinalsRound = 3;
constexpr qint32 SiblingButterfly = 4;
constexpr float SiblingDisqualified = 20000;

// The lead-off leg of a relay: its distance and which of the first leg's
// splits (prelim round) gives it, by the split count.
struct LeadOffRule
{
    qint16 relayDistance;
    qint16 legDistance;
    int count;
    int split;
};

constexpr LeadOffRule LeadOffRules[] = {
    {200, 50, 4, 1},   {200, 50, 8, 2},   {400, 100, 4, 1},  {400, 100, 8, 2},
    {400, 100, 16, 4}, {800, 200, 8, 2},  {800, 200, 16, 4}, {800, 200, 32, 8},
};

} // namespace

void Vessa5Data::storeSplits(qint32 swimKey, const Vessa5Entry &entry, const clsEvents &event, int round)
{
    if (entry.firstSplit <= 0)
        return;
    const float compare = round == 1 ? entry.prelimTime : entry.finalsTime;
    const std::vector<float> splits =
        m_records.splitsOf(entry, round == 1 ? SiblingPrelimRound : SiblingFinalsRound);
    // The splits belong to the swim only when they end at its time.
    if (splits.empty() || splits.back() != compare)
        return;
    const SplitRule *rule = SplitRules::sibling(event.Distance(), m_strokeKey, int(splits.size()));
    if (!rule)
        return;
    const bool butterfly = rule->butterfly();
    const char *what = round == 1 ? "prelim" : "finals";
    for (const auto &[number, distance] : {std::pair(rule->firstSplit, rule->firstDistance),
                                           std::pair(rule->secondSplit, rule->secondDistance)}) {
        if (number <= 0)
            continue;
        const float time = splits[size_t(number - 1)];
        if (usableSplit(entry, what, number, time))
            addSplit(swimKey, distance, time, m_strokeKey, butterfly);
    }
}

bool Vessa5Data::usableSplit(const Vessa5Entry &entry, const char *what, int number, float time)
{
    if (SkippedValues::isSwimTime(time))
        return true;
    if (time != 0)
        m_skipped.add(SkippedKind::Split, QStringLiteral("%1: %2 split %3 %4")
                          .arg(m_records.entryPlace(entry), QLatin1String(what))
                          .arg(number)
                          .arg(SkippedValues::shown(double(time))));
    return false;
}

void Vessa5Data::addSplit(qint32 swimKey, qint16 distance, float time, qint32 strokeKey, bool butterfly)
{
    SwimRow row;
    row.kidKey = m_kidKey;
    row.meetKey = m_meetKey;
    row.strokeKey = butterfly ? SiblingButterfly : strokeKey;
    row.distance = distance;
    row.time = times::inHundredths(time);
    row.courseKey = m_meet->courseKey();
    row.attached = m_attached;
    row.splitOf = swimKey;
    m_rows->store(row);
    ++m_report.splits;
}

float Vessa5Data::relayTime(const Vessa5Entry &entry)
{
    // A DQ is a round without a time, not a value to name.
    const auto usable = [&](float time, const char *round) {
        if (SkippedValues::isSwimTime(time))
            return true;
        if (time != 0 && time != SiblingDisqualified)
            m_skipped.add(SkippedKind::Time, QStringLiteral("%1: relay %2 time %3")
                              .arg(m_records.entryPlace(entry), QLatin1String(round), SkippedValues::shown(double(time))));
        return false;
    };
    const bool prelim = usable(entry.prelimTime, "prelim");
    const bool finals = usable(entry.finalsTime, "finals");
    // The better of the two rounds; a relay without a prelim time (as a
    // timed-finals meet leaves it) takes its finals time.
    float time = prelim ? entry.prelimTime : 0;
    if (finals && (time == 0 || entry.finalsTime < time))
        time = entry.finalsTime;
    return time;
}

void Vessa5Data::importRelays(int i)
{
    const Vessa5Swimmer &team = m_records.swimmer(i);
    const QString lsc = team.lsc.trimmed();
    if (!lsc.isEmpty() && lsc != m_lsc)
        return;
    for (const Vessa5Entry *entry : m_records.entriesOf(i)) {
        // A relay of an event the meet file does not have stores nothing.
        const Meet::EventPtr event = m_meet->getEvent(entry->event);
        if (!event)
            continue;
        const float time = relayTime(*entry);
        if (time == 0 || !eventDistance(*entry, *event, stroke::isRelayDistance))
            continue;
        const qint32 key = m_relays->AddRelay(team.lastName, event->minage(), event->maxage(), event->isSenior(),
                                              event->Sex(), m_meet->courseKey(), event->strokeKey(),
                                              event->Distance(), times::inHundredths(time), m_meetKey);
        if (key > 0) {
            ++m_report.relays;
            storeRelayLegs(*entry, *event, key);
        }
    }
}

void Vessa5Data::storeRelayLegs(const Vessa5Entry &entry, const clsEvents &event, qint32 relayKey)
{
    if (entry.relayRecord <= 0)
        return;
    // The lead-off swimmer of this relay only: none when its first leg is
    // not found.
    qint32 leadOff = 0;
    const std::array<qint16, 4> legs = m_records.legsOf(entry.relayRecord);
    for (qint16 leg = 1; leg <= 4; ++leg) {
        const qint16 s = legs[size_t(leg - 1)];
        if (s <= 0)
            continue;
        qint32 kid = 0;
        if (const auto known = m_matched.find(s); known != m_matched.end()) {
            kid = known->second;
        } else if (const std::optional<qint32> found = matchSwimmer(s)) {
            kid = *found;
            m_matched[s] = kid;
        } else {
            continue;
        }
        m_legs->addSwimmer(relayKey, kid, leg);
        ++m_report.legs;
        if (leg == 1)
            leadOff = kid;
    }
    if (leadOff == 0 || !m_splits)
        return;
    const std::vector<float> splits = m_records.splitsOf(entry, SiblingPrelimRound);
    for (const LeadOffRule &rule : LeadOffRules) {
        if (rule.relayDistance != event.Distance() || rule.count != int(splits.size()))
            continue;
        const float split = splits[size_t(rule.split - 1)];
        if (!usableSplit(entry, "lead-off", rule.split, split))
            return;
        SwimRow row;
        row.kidKey = leadOff;
        row.meetKey = m_meetKey;
        row.strokeKey = event.strokeKey() == 7 ? 2 : 1;
        row.distance = rule.legDistance;
        row.time = times::inHundredths(split);
        row.courseKey = m_meet->courseKey();
        row.attached = true;
        // Relay keys and swim keys are counted apart: the negative key names
        // the relay and can never be taken for the swim of the same number.
        row.splitOf = -relayKey;
        m_rows->store(row);
        ++m_report.splits;
        return;
    }
}
