/*
 * Holds one age range and its per-sex fee counters: it reads the range from SDIF codes or typed
 * text, writes it back as display text, and matches it to events. The counters sit in a three-slot
 * array indexed by feeIndex ("F" 0, "M" 1, "N" 2). Every getter goes through countsOf, so an
 * unknown sex code reads as zero, and Incr ignores such a code. AgeString may rewrite the stored
 * maximum, so it is not const.
 */
#include "meets/AgeGroup.h"

#include "foundation/AgeRangeText.h"
#include "foundation/LeadingNumber.h"
#include "foundation/Numbers.h"
#include "meets/FeeCounted.h"
#include "meets/clsEvents.h"

void AgeGroup::parseSDIAge(QString &code)
{
    // Padding keeps left(2) and mid(2) meaningful for short codes, and the padded text is written
    // back into the caller's string; "UN10" gives 0 to 10 and "15OV" gives 15 to 99.
    if (code.size() < 4)
        code = code.leftJustified(4, u' ');
    const QString first = code.left(2);
    m_minage = first == u"UN" ? 0 : LeadingNumber::integerValue(first);
    // Everything after the first two characters, so that the five-character
    // junior-varsity code UN110 reads back as 110.
    const QString rest = code.mid(2).trimmed();
    m_maxage = rest == u"OV" ? senior_Max() : LeadingNumber::integerValue(rest);
}

QString AgeGroup::age_String(qint16 minage, qint16 maxage)
{
    m_minage = minage;
    m_maxage = maxage;
    return AgeString();
}

void AgeGroup::parseAge(const QString &text)
{
    if (const std::optional<AgeRangeText::Range> range = AgeRangeText::value(text)) {
        m_minage = range->minage;
        m_maxage = range->maxage;
    }
}

bool AgeGroup::isSenior() const { return m_maxage == senior_Max() && m_minage == 0; }

bool AgeGroup::isOver() const { return m_maxage == senior_Max() && m_minage != 0; }

// Branches on the minimum first: a nonzero minimum gives an and-over or a from-to text, and 0
// gives senior, under or a named group.
QString AgeGroup::AgeString()
{
    QString text;
    if (m_minage != 0) {
        // The rewrite stays in the group, so 15 to 25 gives "15/O" and keeps 99 as its maximum
        // afterwards.
        if (m_maxage == 25)
            m_maxage = senior_Max();
        if (m_maxage == senior_Max() || m_maxage == VARSITY())
            text = Numbers::str(int(m_minage)) + QStringLiteral("/O");
        else
            text = Numbers::str(int(m_minage)) + u'-' + Numbers::str(int(m_maxage));
    } else {
        // From 0, 99 is Senior and any other maximum is "and under" (0 to 10 gives "10&U"); the
        // named maxima 100, 110 and 120 then replace that text.
        text = m_maxage == senior_Max() ? QStringLiteral(" Senior ") : Numbers::str(int(m_maxage)) + QStringLiteral("&U");
        if (m_maxage == VARSITY())
            text = QStringLiteral("Varsity");
        else if (m_maxage == JV())
            text = QStringLiteral("Junior Varsity");
        else if (m_maxage == OPENMEET())
            text = QStringLiteral("Open");
    }
    // Overrides every text above: 8 to 8 gives "8 yr old", and 0 to 0 also lands here as "0 yr
    // old".
    if (m_minage == m_maxage)
        text = Numbers::str(int(m_maxage)) + QStringLiteral(" yr old");
    return text;
}

QString AgeGroup::sexString(const QString &sex) const
{
    // Decided by the maximum alone: 17 to 18 gives "Girls" and 0 to 99 gives "Women" for "F".
    const bool young = m_maxage < 19;
    if (sex == u"F")
        return young ? QStringLiteral("Girls") : QStringLiteral("Women");
    if (sex == u"M")
        return young ? QStringLiteral("Boys") : QStringLiteral("Men");
    if (sex == u"N")
        return QStringLiteral("Swimmers");
    return sex;
}

bool AgeGroup::matchEvent(const clsEvents &event) const
{
    // The 25 rule goes one way: an event of 25 matches a group of 99, while a group holding 25
    // only matches an event of 25.
    return event.maxage() == m_maxage || (event.maxage() == 25 && m_maxage == senior_Max())
           || (event.isSenior() && isSenior()) || (event.isOver() && isOver());
}

int AgeGroup::feeIndex(const QString &sex)
{
    if (sex == u"F")
        return 0;
    if (sex == u"M")
        return 1;
    if (sex == u"N")
        return 2;
    return -1;
}

const AgeGroup::FeeCounts *AgeGroup::countsOf(const QString &sex) const
{
    const int index = feeIndex(sex);
    // The index is checked before the array is touched, so a code of -1 never indexes it.
    return index < 0 ? nullptr : &m_fees[std::size_t(index)];
}

void AgeGroup::Incr(FeeCounted &swimmer)
{
    const int index = feeIndex(swimmer.Sex());
    if (index < 0)
        return;
    FeeCounts &counts = m_fees[std::size_t(index)];
    // A swimmer already counted adds no swimmer here, but the swimmer's events and distance swims
    // are still added on every call.
    if (!swimmer.isCounted())
        counts.swimmers = Numbers::toInteger(double(counts.swimmers) + 1);
    counts.events = Numbers::toInteger(double(counts.events) + swimmer.scratchedEntrycount());
    counts.distance = Numbers::toInteger(double(counts.distance) + swimmer.scratchedDistanceCount());
}

qint16 AgeGroup::getCount(const QString &sex) const
{
    const FeeCounts *counts = countsOf(sex);
    return counts ? counts->swimmers : 0;
}

qint16 AgeGroup::getEventCount(const QString &sex) const
{
    const FeeCounts *counts = countsOf(sex);
    return counts ? counts->events : 0;
}

qint16 AgeGroup::getDistanceCount(const QString &sex) const
{
    const FeeCounts *counts = countsOf(sex);
    return counts ? counts->distance : 0;
}

void AgeGroup::clear()
{
    // Zeroes all three sex slots; the ages are kept.
    m_fees = {};
}
