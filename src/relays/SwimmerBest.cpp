/*
 * Gives a relay candidate's shown name, key and best time by stroke, all read through the Swimmer
 * set by setSwimmer, which must come first.
 */
#include "relays/SwimmerBest.h"

#include "entries/Swimmer.h"

QString SwimmerBest::getName() const { return m_swimmer->Nickname() + u' ' + m_swimmer->LastName(); }

qint32 SwimmerBest::getKey() const { return m_swimmer->getKidKey(); }

float SwimmerBest::strokeTime(qint16 strokeKey) const
{
    switch (strokeKey) {
    case 2:
        return m_back;
    case 3:
        return m_breast;
    case 4:
        return m_fly;
    // Any key other than 2, 3 or 4, freestyle's 1 included, gives the free time.
    default:
        return m_free;
    }
}
