#pragma once

#include <QString>
#include <QtGlobal>

class Swimmer;

// One entered swimmer offered for the legs of a relay event, with the best
// times at the leg distance.
class SwimmerBest
{
public:
    void setSwimmer(const Swimmer &swimmer) { m_swimmer = &swimmer; }
    const Swimmer &getSwimmer() const { return *m_swimmer; }
    void setRemove(bool flag) { m_removed = flag; }
    bool isRemoved() const { return m_removed; }
    // Nickname, a blank and the last name.
    QString getName() const;
    qint32 getKey() const;
    void setTime(float free) { m_free = free; }
    void setStrokeTimes(float back, float breast, float fly)
    {
        m_back = back;
        m_breast = breast;
        m_fly = fly;
    }
    float getTime() const { return m_free; }
    float getFree() const { return m_free; }
    float getBack() const { return m_back; }
    float getBreast() const { return m_breast; }
    float getFly() const { return m_fly; }
    // By stroke key 1 free, 2 back, 3 breast, 4 fly.
    float strokeTime(qint16 strokeKey) const;

private:
    const Swimmer *m_swimmer = nullptr;
    float m_free = 10000;
    float m_back = 10000;
    float m_breast = 10000;
    float m_fly = 10000;
    bool m_removed = false;
};
