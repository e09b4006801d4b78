#pragma once
#include <QtGlobal>

// One row slot of a swimmer's times grid: a stroke, a distance and whether
// the swimmer has a stored time for it.
class StrokeCheck
{
public:
    void setCheck(bool checked) { m_checked = checked; }
    void setKey(qint16 strokeKey) { m_strokeKey = strokeKey; }
    void setDist(qint16 distance) { m_distance = distance; }
    qint16 Distance() const { return m_distance; }
    qint16 strokeKey() const { return m_strokeKey; }
    bool isChecked() const { return m_checked; }

private:
    qint16 m_strokeKey = 0;
    qint16 m_distance = 0;
    bool m_checked = false;
};
