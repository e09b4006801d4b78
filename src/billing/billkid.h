#pragma once

#include "platform/db/Currency.h"

#include <QString>

class Meet;
class kids;

// One swimmer's charge for a meet entry: the counted swims, the prices, the
// relay share and the amount to bill (0 or negative).
class billkid
{
public:
    struct Prices
    {
        Currency event;    // per swim of 500 or less
        Currency swimmer;  // per swimmer
        Currency distance; // per swim over 500
        Currency relay;    // per relay team entry
    };

    void setKids(kids *swimmers) { m_kids = swimmers; }
    void setMeet(const Meet *meet) { m_meet = meet; }
    void setName(const QString &firstName, const QString &lastName);
    // The key as the entry file writes it: negated for an unattached swimmer;
    // 0 looks the swimmer up by name.
    void setKey(qint32 key, qint16 age, const QString &sex);
    // noEvents: swimmers without events are not billed.
    void setPrices(const Prices &prices, bool noEvents);
    // Counts one swim of the meet's event with that number; a scratch time
    // (30000 or more) counts nothing.
    void setEvent(qint16 eventNumber, float swimTime);

    bool billable() const;
    bool isAttached() const { return m_attached; }
    qint16 age() const { return m_age; }
    QString Sex() const { return m_sex; }
    qint32 billkey() const { return m_billKey; }
    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }
    qint16 eventCount() const { return m_eventCount; }
    qint16 distCount() const { return m_distCount; }
    // Adds to the relay share.
    void addRelayprice(Currency share) { m_relayShare += share; }
    Currency relayprice() const { return m_relayShare; }
    Currency Billamt() const;

private:
    kids *m_kids = nullptr;
    const Meet *m_meet = nullptr;
    QString m_firstName, m_lastName, m_sex;
    qint32 m_billKey = 0;
    bool m_attached = true;
    qint16 m_age = 0;
    qint16 m_eventCount = 0;
    qint16 m_distCount = 0;
    Prices m_prices;
    bool m_noEvents = false;
    Currency m_relayShare;
};
