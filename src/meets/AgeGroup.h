#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class clsEvents;
class FeeCounted;

// An age range, minimum to maximum age, as events and age groups carry it:
// 99 means senior (from 0) or and over; from 0, 100 is varsity, 110 junior
// varsity, 120 open and any other maximum "and under"; 25 is the older
// spelling of 99.
class AgeGroup
{
public:
    static constexpr qint16 senior_Max() { return 99; }
    static constexpr qint16 VARSITY() { return 100; }
    // Sets the ages from an SDIF age code ("UN10", "1112", "15OV", "UN110"),
    // padding the given text with blanks to four characters.
    void parseSDIAge(QString &code);
    static constexpr qint16 JV() { return 110; }
    static constexpr qint16 OPENMEET() { return 120; }
    // Sets both ages, then gives AgeString.
    QString age_String(qint16 minage, qint16 maxage);

    qint16 minage() const { return m_minage; }
    void setMinage(qint16 age) { m_minage = age; }
    qint16 maxage() const { return m_maxage; }
    void setMaxage(qint16 age) { m_maxage = age; }

    // Sets the ages from a typed age text read by the one age-range reader
    // (AgeRangeText: "Senior", "Varsity", "JV", "Open", "11-12", "11,12",
    // "15/O", "10&U", "8 yr old", any case). A text that is no age range
    // ("12abc-14", "-5-10") leaves the ages as they were.
    void parseAge(const QString &text);
    // All ages: 0 to 99.
    bool isSenior() const;
    // And over: a minimum above 0 (or below) with 99.
    bool isOver() const;

    // " 10&U", " 11- 12", " 15/O", " Senior ", "Varsity", "Junior Varsity",
    // "Open", " 8 yr old". A maximum of 25 with a minimum other than 0
    // becomes 99 in the group itself.
    QString AgeString();
    // "Girls"/"Women" for "F" and "Boys"/"Men" for "M" by the maximum age
    // (below 19), "Swimmers" for "N"; any other code is given back.
    QString sexString(const QString &sex) const;
    // Whether the event belongs to this group: the same maximum age (25 going
    // with 99), or both senior, or both and-over. Minimum ages are not compared.
    bool matchEvent(const clsEvents &event) const;

    // Fee counters of a meet entry, per sex code "F", "M", "N": swimmers,
    // individual swims of 500 or less, and distance swims. Incr counts what
    // the swimmer has not had counted in another group.
    void Incr(FeeCounted &swimmer);
    // 0 for any code other than "F", "M" and "N".
    qint16 getCount(const QString &sex) const;
    qint16 getEventCount(const QString &sex) const;
    qint16 getDistanceCount(const QString &sex) const;
    void clear();

private:
    struct FeeCounts
    {
        qint16 swimmers = 0;
        qint16 events = 0;
        qint16 distance = 0;
    };
    // The counters of a sex code, or nothing for another code.
    static int feeIndex(const QString &sex);
    const FeeCounts *countsOf(const QString &sex) const;

    std::array<FeeCounts, 3> m_fees{};
    qint16 m_minage = 0;
    qint16 m_maxage = 0;
};
