#include "billing/billkid.h"

#include "foundation/times.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "roster/kids.h"

#include <cstdlib>

namespace {

// Swims longer than this are distance swims.
constexpr qint16 LongestEventSwim = 500;

} // namespace

void billkid::setName(const QString &firstName, const QString &lastName)
{
    m_firstName = firstName;
    m_lastName = lastName;
}

void billkid::setKey(qint32 key, qint16 age, const QString &sex)
{
    m_billKey = std::abs(key);
    m_attached = key >= 0;
    m_age = age;
    m_sex = sex;
    if (m_billKey == 0 && m_kids)
        m_billKey = m_kids->findKeybyName(m_lastName, m_firstName);
}

void billkid::setPrices(const Prices &prices, bool noEvents)
{
    m_prices = prices;
    m_noEvents = noEvents;
}

void billkid::setEvent(qint16 eventNumber, float swimTime)
{
    if (swimTime >= times(0).SCRATCH() || !m_meet)
        return;
    const Meet::EventPtr event = m_meet->getEvent(eventNumber);
    if (!event)
        return;
    if (event->Distance() > LongestEventSwim)
        ++m_distCount;
    else
        ++m_eventCount;
}

bool billkid::billable() const
{
    return !m_noEvents || m_eventCount > 0;
}

Currency billkid::Billamt() const
{
    // With a price per event, a swimmer without events is not billed at all;
    // with only a price per swimmer, the swimmer still pays it.
    if (m_noEvents && m_eventCount == 0 && (m_prices.event != Currency() || m_prices.swimmer == Currency()))
        return {};
    return -(m_prices.distance * m_distCount + m_prices.event * m_eventCount + m_prices.swimmer + m_relayShare);
}
