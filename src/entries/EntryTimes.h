#pragma once

#include "entries/SwimRow.h"
#include "foundation/times.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

class Conversions;
class Meet;
class clsEvents;

// Decides, for one swimmer and one individual event, whether the swimmer is
// entered and with which entry time, course and proof-of-time meet: the
// best swim of each course for the event, the event's cuts, and the
// conversion mode ("Convert from other courses" or "Allow nonconforming
// times") with NT entries allowed or not.
class EntryTimes
{
public:
    // The swims (kept by reference), the meet's course key, whether NT
    // entries are allowed and the swimmer's sex (for the factors).
    void setRec(const SwimRows &swims, qint16 meetCourse, bool allowNT, const QString &sex);
    void setConvert(bool doConvert, bool nonConform, const Conversions *conversions);
    // True when the swimmer is to be entered; then time and course hold the
    // entry time and its course: the course it was swum in, or the meet's
    // for a time converted into it. Sets the event's current course to the
    // meet's.
    bool time_OK(clsEvents &event, float &time, qint16 &course, const Meet &meet);
    // The meet where the chosen time was swum; 0 when none.
    qint32 meetKey() const;
    // What could not be converted ("No conversion factor for F LCM 500
    // Free"), each text once, gathered over the calls.
    const QStringList &problems() const { return m_problems; }

private:
    static constexpr float NT = 10000;
    bool matchesDistance(qint32 rowDistance, qint32 rowCourse, qint16 eventDistance) const;
    void findBest(const clsEvents &event);
    void convertBest(qint16 course, const clsEvents &event);
    bool passesCuts(float time, float slow, float fast) const;
    bool acceptsNonconforming(float time, float slow, float fast) const;

    const SwimRows *m_swims = nullptr;
    qint16 m_meetCourse = 1;
    bool m_allowNT = false;
    QString m_sex;
    bool m_doConvert = false;
    bool m_nonConform = false;
    const Conversions *m_conversions = nullptr;
    // By course key 0 to 3.
    std::array<float, 4> m_bestTime{};
    std::array<qint32, 4> m_bestMeet{};
    // The course of the swim chosen (its meet is the proof), and which
    // courses' best times were converted into the meet's course.
    qint16 m_chosenCourse = 0;
    std::array<bool, 4> m_converted{};
    QStringList m_problems;
    // Made on the first conversion, with the divide limit the factors were read with.
    std::optional<times> m_times;
};
