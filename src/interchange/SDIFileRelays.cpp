// The splits (G0) and relays (E0, F0) of an SDIF results file.

#include "interchange/SDIFile.h"

#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "interchange/FittingSwimmers.h"
#include "interchange/ImportHost.h"
#include "interchange/SdifSwimmerColumns.h"
#include "interchange/SkippedValues.h"
#include "interchange/SplitRules.h"
#include "interchange/SwimRows.h"
#include "meets/AgeGroup.h"
#include "relays/RelayKid.h"
#include "relays/Relays.h"
#include "roster/kids.h"

#include <cmath>
#include <vector>

namespace {

constexpr int SdifSplitsPerG0 = 10;
constexpr qint32 SdifButterfly = 4;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Two digits, or the word a code may hold in their place ("UN" first, "OV"
// last).
bool isAgeHalf(const QString &half, const char16_t *word)
{
    return half == word || (half.size() == 2 && isDigit(half.at(0)) && isDigit(half.at(1)));
}

// An SDIF age code: "UN10", "1112", "15OV", "UNOV"; a range that runs
// backwards is none.
bool isSdifAgeCode(const QString &code)
{
    const QString low = code.left(2);
    const QString high = code.mid(2, 2);
    if (!isAgeHalf(low, u"UN") || !isAgeHalf(high, u"OV"))
        return false;
    return low == u"UN" || high == u"OV" || low.toInt() <= high.toInt();
}

} // namespace

int SDIFile::splitCount(const SdifRecord &g0)
{
    // Blank is 0, and anything but digits NaN, which is no count either.
    const double count = g0.whole(57, 58);
    if (FieldRange::SplitCount.holds(count))
        return int(count);
    // Only the splits of a swim stored are the user's concern.
    if (m_includeSplits && m_found && m_lastSwim)
        m_skipped.add(SkippedKind::Split, QStringLiteral("%1: split count \"%2\"").arg(where(m_line), g0.columns(57, 58)));
    return 0;
}

void SDIFile::readSplits(const SdifRecord &g0)
{
    // The group is read to its end here: only G0 records continue it, and
    // never more than its count needs, so no other record is swallowed.
    const int count = splitCount(g0);
    std::vector<SdifSplit> splits;
    SdifRecord current = g0;
    int field = 0;
    while (int(splits.size()) < count) {
        if (field == SdifSplitsPerG0) {
            const std::optional<SdifRecord> next = peekRec();
            if (!next || next->code() != u"G0")
                break;
            current = *getRec();
            field = 0;
        }
        const int first = 64 + 8 * field;
        // A field that is no time is 0; a value no swim can be is kept to
        // be named if a row would take it.
        const float time = current.time(first, first + 7).value_or(0);
        splits.push_back({time, m_line, current.trimmed(first, first + 7)});
        ++field;
    }

    const bool whole = count >= 1 && int(splits.size()) == count;
    if (!m_includeSplits || !m_found || !m_lastSwim || !whole)
        return;
    // The splits must end at the swim's own time; a last split no swim can
    // have drops the group, said.
    const SdifSplit &last = splits.back();
    if (last.time != 0 && !SkippedValues::isSwimTime(last.time)) {
        skipSplit(last);
        return;
    }
    if (last.time != m_lastSwim->time)
        return;
    const SplitRule *rule = SplitRules::sdif(m_lastSwim->distance, m_lastSwim->strokeKey, count);
    if (!rule)
        return;
    const bool butterfly = rule->butterfly();
    addSplit(rule->firstDistance, splits[size_t(rule->firstSplit - 1)], m_lastSwim->strokeKey, butterfly);
    if (rule->secondSplit > 0)
        addSplit(rule->secondDistance, splits[size_t(rule->secondSplit - 1)], m_lastSwim->strokeKey, butterfly);
}

void SDIFile::addSplit(qint16 distance, const SdifSplit &split, qint32 strokeKey, bool butterfly)
{
    // A blank split field is no time; a butterfly leg is held to NT too.
    if (split.time == 0)
        return;
    if (!SkippedValues::isSwimTime(split.time)) {
        skipSplit(split);
        return;
    }
    const float time = split.time;
    SwimRow row;
    row.kidKey = m_kidKey;
    row.meetKey = m_meetKey;
    row.strokeKey = butterfly ? SdifButterfly : strokeKey;
    row.distance = distance;
    row.time = time;
    row.courseKey = m_lastSwim->courseKey;
    row.attached = m_lastSwim->attached;
    row.splitOf = m_lastSwim->eventKey;
    if (butterfly)
        row.swimType = 0;
    m_rows->queue(row);
    ++m_report.splits;
}

void SDIFile::skipSplit(const SdifSplit &split)
{
    m_skipped.add(SkippedKind::Split, QStringLiteral("%1: split \"%2\"").arg(where(split.line), split.text));
}

void SDIFile::enter_relay(const SdifRecord &e0)
{
    static constexpr Round prelim{55, 62, 63, "relay prelim"};
    static constexpr Round finals{73, 80, 81, "relay finals"};
    // Both stores a relay once, with the time Prelims would take.
    const std::optional<TakenTime> p = roundTime(e0, m_line, prelim);
    const std::optional<TakenTime> taken = chooseTime(p, roundTime(e0, m_line, finals));
    // The distance and ages are named only for a relay that would be stored.
    if (!taken || !relayDistance(e0) || !relayAges(e0))
        return;
    AgeGroup ages;
    QString ageCode = e0.columns(31, 34);
    ages.parseSDIAge(ageCode);
    const qint32 key = m_relays->AddRelay(QString(e0.column(12)), ages.minage(), ages.maxage(), false,
                                          QString(e0.column(21)), taken->courseKey,
                                          Numbers::toInteger(e0.whole(26, 26)),
                                          Numbers::toInteger(e0.whole(22, 25)), taken->time, m_meetKey);
    if (key > 0) {
        m_lastRelay = key;
        ++m_report.relays;
    }
}

bool SDIFile::relayDistance(const SdifRecord &e0)
{
    const QString strokeText = e0.columns(26, 26);
    const bool digit = isDigit(strokeText.at(0));
    const qint32 strokeKey = digit ? strokeText.toInt() : 0;
    if (stroke::isRelayDistance(strokeKey, e0.whole(22, 25)))
        return true;
    QString strokeName = digit ? stroke().getStrokeName(qint16(strokeKey)) : QString();
    if (strokeName.isEmpty())
        strokeName = QStringLiteral("stroke \"%1\"").arg(strokeText);
    m_skipped.add(SkippedKind::Distance,
                  QStringLiteral("%1: relay distance \"%2\" of %3").arg(where(m_line), e0.trimmed(22, 25), strokeName));
    return false;
}

bool SDIFile::relayAges(const SdifRecord &e0)
{
    if (isSdifAgeCode(e0.columns(31, 34)))
        return true;
    m_skipped.add(SkippedKind::AgeCode, QStringLiteral("%1: relay age code \"%2\"").arg(where(m_line), e0.trimmed(31, 34)));
    return false;
}

void SDIFile::enter_relayname(const SdifRecord &f0)
{
    if (m_lastRelay <= 0)
        return;
    // The middle initial goes as it goes for individual swims ("Lavine,
    // Sofia B" is Sofia Lavine).
    const QString name = f0.trimmed(23, 50);
    const QString legText = f0.columns(79, 79);
    // "0" or a blank: the file gives no leg order for this round (an entry
    // file sent with its times added), which is no unreadable value.
    if (legText.trimmed().isEmpty() || legText == u"0") {
        m_legsNotGiven << QStringLiteral("%1: \"%2\"").arg(where(m_line), name);
        return;
    }
    const double legNumber = f0.whole(79, 79);
    if (!FieldRange::RelayLeg.holds(legNumber)) {
        m_skipped.add(SkippedKind::Leg,
                      QStringLiteral("%1: leg \"%2\" of \"%3\"").arg(where(m_line), legText.trimmed(), name));
        return;
    }
    const int leg = int(legNumber);
    const SdifName parts = SdifName::split(name);
    const SdifIdentity who = SdifIdentity::read(f0, 51, 66);
    const QString initials = who.datedId ? QString(f0.column(56)) : QString();
    const std::optional<qint32> match =
        m_kids->findSwimmerKey(parts.last, parts.first, initials, who.birthText, QString());
    if (!match) {
        m_report.problems << QStringLiteral("The relay swimmer \"%1\" (leg %2) is not one of the club's swimmers: "
                                            "the leg was not stored.")
                                 .arg(name)
                                 .arg(leg);
        return;
    }
    if (FittingSwimmers::alike(m_kids->fittingSwimmers())) {
        m_report.problems << FittingSwimmers::text(where(m_line), name, m_kids->fittingSwimmers(),
                                                   QStringLiteral("leg %1 was not stored.").arg(leg));
        return;
    }
    m_legs->addSwimmer(m_lastRelay, *match, leg);
    ++m_report.legs;
}
