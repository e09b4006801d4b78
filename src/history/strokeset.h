#pragma once
#include <QDate>
#include <QList>
#include <QtGlobal>

// One line of the progress chart: a swimmer's best time in one event per
// meet date, kept in seconds so the chart scales linearly, with the bounds
// the chart's axes are taken from.
class strokeset
{
public:
    // The time is a packed swim time; it is stored in seconds.
    void add(const QDate &date, float time);
    QDate dt(qint16 i) const { return m_dates.at(i - 1); }
    float t(qint16 i) const { return m_times.at(i - 1); }
    qint16 counter() const { return qint16(m_dates.size()); }
    float ymin() const { return m_lowest; }
    float ymax() const { return m_highest; }
    QDate xmin() const { return m_earliest; }
    QDate xmax() const { return m_latest; }

    static float toSeconds(float time);

private:
    QList<QDate> m_dates;
    QList<float> m_times;
    float m_lowest = 10000;
    float m_highest = 0;
    QDate m_earliest = QDate(9998, 12, 31);
    QDate m_latest = QDate(1899, 12, 30);
};
