#pragma once

#include <QString>
#include <QtGlobal>

class Conversions;

// The identity of one conversion factor (sex, metres course, stroke,
// distance) bound to the store it lives in; the factor editor's rows.
class SexCourseStroke
{
public:
    QString Sex() const { return m_sex; }
    void setSex(const QString &sex) { m_sex = sex; }
    qint16 courseKey() const { return m_courseKey; }
    void setCourseKey(qint16 key) { m_courseKey = key; }
    qint16 strokeKey() const { return m_strokeKey; }
    void setStrokeKey(qint16 key) { m_strokeKey = key; }
    qint16 Distance() const { return m_distance; }
    void setDistance(qint16 distance) { m_distance = distance; }
    void setData(const QString &sex, qint16 courseKey, qint16 strokeKey, qint16 distance);
    void setConversions(Conversions &conversions) { m_conversions = &conversions; }
    // The store's value; std::out_of_range when the store lacks the factor.
    double getVal() const;
    void putVal(float value);

private:
    QString m_sex;
    qint16 m_courseKey = 0;
    qint16 m_strokeKey = 0;
    qint16 m_distance = 0;
    Conversions *m_conversions = nullptr;
};
