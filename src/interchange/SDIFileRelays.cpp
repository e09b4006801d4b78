// The splits (G0) and relays (E0, F0) of an SDIF results file.

#include "interchange/SDIFile.h"

#include "foundation/Numbers.h"
#include "interchange/ImportHost.h"
#include "interchange/SwimRows.h"
#include "meets/AgeGroup.h"
#include "platform/db/Recordset.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"
#include "roster/kids.h"

#include <vector>

namespace {

constexpr int MaxSplits = 70;
constexpr int SplitsPerG0 = 10;
constexpr qint32 IndividualMedley = 5;
constexpr qint32 Butterfly = 4;

enum class SdifStrokeRule { Any, NotMedley, Medley };

struct SdifSplitRule
{
    qint16 distance;
    SdifStrokeRule stroke;
    int count;
    // Split number and split distance of up to two rows (0: none).
    int firstSplit;
    qint16 firstDistance;
    int secondSplit;
    qint16 secondDistance;
};

// Which intermediate times of a swim are kept, by its distance and split count.
constexpr SdifSplitRule SdifSplitRules[] = {
    {100, SdifStrokeRule::NotMedley, 2, 1, 50, 0, 0},   {100, SdifStrokeRule::NotMedley, 4, 2, 50, 0, 0},
    {200, SdifStrokeRule::NotMedley, 2, 1, 100, 0, 0},  {200, SdifStrokeRule::NotMedley, 4, 2, 100, 0, 0},
    {200, SdifStrokeRule::NotMedley, 8, 4, 100, 0, 0},  {400, SdifStrokeRule::Medley, 4, 1, 100, 0, 0},
    {400, SdifStrokeRule::Medley, 8, 2, 100, 0, 0},     {400, SdifStrokeRule::Medley, 16, 4, 100, 0, 0},
    {400, SdifStrokeRule::NotMedley, 4, 1, 100, 2, 200}, {400, SdifStrokeRule::NotMedley, 8, 2, 100, 4, 200},
    {400, SdifStrokeRule::NotMedley, 16, 4, 100, 8, 200}, {500, SdifStrokeRule::Any, 10, 4, 200, 0, 0},
    {500, SdifStrokeRule::Any, 20, 8, 200, 0, 0},       {800, SdifStrokeRule::Any, 8, 2, 200, 4, 400},
    {800, SdifStrokeRule::Any, 16, 4, 200, 8, 400},     {1000, SdifStrokeRule::Any, 20, 4, 200, 10, 500},
    {1000, SdifStrokeRule::Any, 40, 8, 200, 20, 500},   {1500, SdifStrokeRule::Any, 15, 2, 200, 8, 800},
    {1500, SdifStrokeRule::Any, 30, 4, 200, 16, 800},   {1650, SdifStrokeRule::Any, 33, 10, 500, 20, 1000},
    {1650, SdifStrokeRule::Any, 66, 20, 500, 40, 1000},
};

const SdifSplitRule *sdifSplitRule(qint16 distance, qint32 strokeKey, int count)
{
    const bool medley = strokeKey == IndividualMedley;
    for (const SdifSplitRule &rule : SdifSplitRules) {
        if (rule.distance != distance || rule.count != count)
            continue;
        if ((rule.stroke == SdifStrokeRule::Medley && !medley) || (rule.stroke == SdifStrokeRule::NotMedley && medley))
            continue;
        return &rule;
    }
    return nullptr;
}

} // namespace

void SDIFile::readSplits(const SdifRecord &g0)
{
    // The group is read to its end here: only G0 records continue it, and
    // never more than its count needs, so no other record is swallowed.
    const int count = Numbers::toInteger(g0.number(57, 58));
    std::vector<float> splits;
    SdifRecord current = g0;
    int field = 0;
    while (int(splits.size()) < count) {
        if (field == SplitsPerG0) {
            const std::optional<SdifRecord> next = peekRec();
            if (!next || next->code() != u"G0")
                break;
            current = *getRec();
            field = 0;
        }
        const int first = 64 + 8 * field;
        splits.push_back(current.time(first, first + 7));
        ++field;
    }

    if (!m_includeSplits || !m_found || !m_lastSwim || count < 1 || count > MaxSplits || int(splits.size()) != count)
        return;
    // The splits must end at the swim's own time.
    if (splits.back() != m_lastSwim->time)
        return;
    const SdifSplitRule *rule = sdifSplitRule(m_lastSwim->distance, m_lastSwim->strokeKey, count);
    if (!rule)
        return;
    const bool butterfly = rule->stroke == SdifStrokeRule::Medley;
    addSplit(rule->firstDistance, splits[rule->firstSplit - 1], m_lastSwim->strokeKey, butterfly);
    if (rule->secondSplit > 0)
        addSplit(rule->secondDistance, splits[rule->secondSplit - 1], m_lastSwim->strokeKey, butterfly);
}

void SDIFile::addSplit(qint16 distance, float time, qint32 strokeKey, bool butterfly)
{
    // A blank split field is no time.
    if (time <= 0)
        return;
    SwimRow row;
    row.kidKey = m_kidKey;
    row.meetKey = m_meetKey;
    row.strokeKey = butterfly ? Butterfly : strokeKey;
    row.distance = distance;
    row.time = time;
    row.courseKey = m_lastSwim->courseKey;
    row.attached = m_lastSwim->attached;
    row.splitOf = m_lastSwim->eventKey;
    if (butterfly)
        row.swimType = 0;
    m_rows->store(row);
    ++m_report.splits;
}

void SDIFile::enter_relay(const SdifRecord &e0)
{
    static constexpr Round prelim{55, 62, 63};
    static constexpr Round finals{73, 80, 81};
    // Both stores a relay once, with the time Prelims would take.
    const std::optional<TakenTime> taken = chooseTime(e0, prelim, finals);
    if (!taken)
        return;
    AgeGroup ages;
    QString ageCode = e0.columns(31, 34);
    ages.parseSDIAge(ageCode);
    const qint32 key = m_relays->AddRelay(QString(e0.column(12)), ages.minage(), ages.maxage(), false,
                                          QString(e0.column(21)), taken->courseKey,
                                          Numbers::toInteger(e0.number(26, 26)),
                                          Numbers::toInteger(e0.number(22, 25)), taken->time, m_meetKey);
    if (key > 0) {
        m_lastRelay = key;
        ++m_report.relays;
    }
}

void SDIFile::enter_relayname(const SdifRecord &f0)
{
    if (m_lastRelay <= 0)
        return;
    const QString name = f0.trimmed(23, 50);
    QString lastName;
    QString firstName;
    if (const qsizetype comma = name.indexOf(u','); comma >= 0) {
        lastName = name.left(comma);
        firstName = name.mid(comma + 1).trimmed();
    }
    bool found = false;
    const std::unique_ptr<Recordset> match =
        m_kids->findSwimmer(lastName, firstName, QString(f0.column(56)), f0.columns(57, 62), QString(), found);
    if (!found)
        return;
    m_legs->addSwimmer(m_lastRelay, match->value(QStringLiteral("KidKey")).toInt(),
                       Numbers::toInteger(f0.number(79, 79)));
    ++m_report.legs;
}
