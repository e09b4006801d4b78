#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// One event of a meet: number and name, sex code, age range, distance,
// stroke, prelims-and-finals flag, and a slow and a fast cut per course.
class clsEvents
{
public:
    // Chooses the course (1 YDS, 2 LCM, 3 SCM) whose cuts slowcut and
    // fastcut address.
    void setCourseKey(qint16 key) { m_courseKey = key; }
    // The relay listings' mark.
    bool used() const { return m_used; }
    void setUsed(bool used) { m_used = used; }
    qint16 eventnumber() const { return m_eventnumber; }
    void setEventnumber(qint16 number) { m_eventnumber = number; }
    // Sex code, a blank, the age text, the distance with its leading blank,
    // a blank and the stroke: "F  10&U 50 Free".
    QString eventName() const;
    qint16 Distance() const { return m_distance; }
    void setDistance(qint16 distance) { m_distance = distance; }
    // The key of the stroke text (an empty text gives 1, Free).
    qint16 strokeKey() const;
    // The stroke text of the key; a key outside 1 to 8 gives empty text.
    void setStrokeKey(qint16 key);
    // "Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay",
    // "Diving", or empty.
    QString stroke() const { return m_stroke; }
    // Reads a stroke text as meet files and users write it ("butterfly",
    // "relay", "im"); a text it does not know leaves the stroke as it was.
    void setStroke(const QString &text);
    bool isRelay() const;
    bool ageOK(qint16 age) const { return m_minage <= age && age <= m_maxage; }
    // "F", "M", "N" or "U".
    QString Sex() const { return m_sex; }
    // Keeps the first letter of the text, trimmed, in capitals.
    void setSex(const QString &text);
    // The cuts of the chosen course.
    float slowcut() const { return getSlowCut(m_courseKey); }
    void setSlowcut(float time) { setSlowCut(m_courseKey, time); }
    float fastcut() const { return getFastCut(m_courseKey); }
    void setFastcut(float time) { setFastCut(m_courseKey, time); }
    qint16 minage() const { return m_minage; }
    void setMinage(qint16 age) { m_minage = age; }
    qint16 maxage() const { return m_maxage; }
    void setMaxage(qint16 age) { m_maxage = age; }
    // True when swum as prelims and finals.
    bool final() const { return m_final; }
    void setFinal(bool final) { m_final = final; }
    // Cuts by course key 0 to 3; another key reads 0 and keeps nothing.
    float getSlowCut(qint16 courseKey) const;
    float getFastCut(qint16 courseKey) const;
    void setSlowCut(qint16 courseKey, float time);
    void setFastCut(qint16 courseKey, float time);
    QString Name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // The distance with its leading blank, a blank and the stroke: " 50 Free".
    QString Strokename() const;
    // The age text of the range (AgeGroup::AgeString); the event keeps its
    // own ages (25 stays 25).
    QString AgeString() const;
    // "Girls"/"Women", "Boys"/"Men", "Swimmers"; empty for "U" and others.
    QString sexString() const;
    // All ages: from 0 to 99, 25, 100 or 120.
    bool isSenior() const;
    // And over: from above 0 to 99 or 25.
    bool isOver() const;
    // "UN10", "1112", "15OV", "UNOV", "0808", "UN110".
    QString sdiAgeString() const;

private:
    using Cuts = std::array<float, 4>;
    static float cutOf(const Cuts &cuts, qint16 courseKey);
    static void setCutOf(Cuts &cuts, qint16 courseKey, float time);

    qint16 m_eventnumber = 0;
    QString m_name;
    QString m_sex;
    qint16 m_minage = 0;
    qint16 m_maxage = 0;
    qint16 m_distance = 0;
    QString m_stroke;
    bool m_final = false;
    bool m_used = false;
    Cuts m_slowCuts{};
    Cuts m_fastCuts{};
    qint16 m_courseKey = 1;
};
