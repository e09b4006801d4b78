#include "relays/RelayEntry.h"

#include "foundation/Numbers.h"
#include "foundation/Tokenizer.h"
#include "foundation/times.h"

#include <algorithm>

namespace {

constexpr float RelayNoTime = 10000;

bool validLegTime(float time) { return time > 0 && time < RelayNoTime; }

} // namespace

float RelayEntry::getTime() const
{
    if (m_computed.empty())
        return m_time;
    if (m_computed.size() != LegsPerTeam
        || std::any_of(m_computed.begin(), m_computed.end(), [](const RelayLegPtr &leg) { return leg->isEmptyPlace(); }))
        return 0;
    times swimTime(4000);
    float seconds = 0;
    for (const RelayLegPtr &leg : m_computed)
        seconds += swimTime.getSeconds(leg->getTime());
    return swimTime.getMinutes(seconds);
}

void RelayEntry::useAsEntryTime(float time)
{
    m_time = time;
    m_computed.clear();
}

void RelayEntry::clearAllLegs()
{
    m_computed.clear();
    m_named.clear();
}

bool RelayEntry::addEntry(qint16 position, qint32 kidKey, float time, const QString &name)
{
    if (position >= 1 && position <= computedCount()) {
        RelayLeg &leg = *m_computed[std::size_t(position - 1)];
        leg.setLeg(kidKey, time);
        leg.setName(name);
        return true;
    }
    if (std::any_of(m_computed.begin(), m_computed.end(), [kidKey](const RelayLegPtr &leg) { return leg->getKidKey() == kidKey; }))
        return false;
    auto leg = std::make_shared<RelayLeg>();
    leg->setLeg(kidKey, time);
    leg->setName(name);
    m_computed.push_back(leg);
    m_named.push_back(leg);
    return true;
}

qint32 RelayEntry::getKidKey(int position) const
{
    const RelayLegPtr leg = getLeg(position);
    return leg ? leg->getKidKey() : 0;
}

RelayLegPtr RelayEntry::getLeg(int position) const
{
    if (position < 1 || position > computedCount())
        return {};
    return m_computed[std::size_t(position - 1)];
}

RelayLegPtr RelayEntry::getEntryleg(int position) const
{
    if (position < 1 || position > LegsPerTeam || position > nameCount())
        return {};
    return m_named[std::size_t(position - 1)];
}

int RelayEntry::swimmerCount() const
{
    return int(std::count_if(m_computed.begin(), m_computed.end(), [](const RelayLegPtr &leg) { return !leg->isEmptyPlace(); }));
}

void RelayEntry::addEmptyPlace()
{
    auto place = std::make_shared<RelayLeg>();
    m_computed.push_back(place);
    m_named.push_back(place);
}

qint16 RelayEntry::legCount() const
{
    return qint16(std::count_if(m_computed.begin(), m_computed.end(),
                                [](const RelayLegPtr &leg) { return validLegTime(leg->getTime()); }));
}

std::vector<qint32> RelayEntry::dropSwimmers(const std::function<bool(qint32)> &gone)
{
    std::vector<qint32> dropped;
    // A computed leg is also a named one: emptied once, seen empty the second time.
    for (const std::vector<RelayLegPtr> *legs : {&m_computed, &m_named})
        for (const RelayLegPtr &leg : *legs)
            if (!leg->isEmptyPlace() && gone(leg->getKidKey())) {
                if (std::find(dropped.begin(), dropped.end(), leg->getKidKey()) == dropped.end())
                    dropped.push_back(leg->getKidKey());
                leg->makeEmptyPlace();
            }
    if (!dropped.empty())
        m_time = RelayNoTime;
    return dropped;
}

QString RelayEntry::letterOf(int position) { return QString(QChar(u'A' + position - 1)); }

QString RelayEntry::pairsText(const std::vector<RelayLegPtr> &legs)
{
    QStringList pairs;
    for (std::size_t i = 0; i < legs.size() && i < LegsPerTeam; ++i)
        pairs << Numbers::str(int(legs[i]->getKidKey())) + u',' + Numbers::str(legs[i]->getTime());
    return pairs.join(u',');
}

std::vector<RelayLegPtr> RelayEntry::readPairs(const QString &text, int count)
{
    Tokenizer tokens;
    tokens.setString(text);
    std::vector<RelayLegPtr> legs;
    for (int i = 0; i < count; ++i) {
        auto leg = std::make_shared<RelayLeg>();
        const qint32 kidKey = Numbers::toLong(Numbers::val(tokens.nextToken()));
        leg->setLeg(kidKey, Numbers::singleValue(tokens.nextToken()));
        legs.push_back(leg);
    }
    return legs;
}

void RelayEntry::saveentry(const QString &section, int position, std::vector<Profile::Write> &writes)
{
    if (m_time > RelayNoTime)
        m_time = RelayNoTime;
    const QString letter = letterOf(position);
    // The computed legs decide the time only when there are four; the
    // named swimmers are the team, however many they are.
    writes.push_back({section, letter, Numbers::str(m_time) + u';' + (m_computed.size() == LegsPerTeam ? pairsText(m_computed) : QString())});
    writes.push_back({section, letter + QStringLiteral("Names"), pairsText(m_named)});
}

void RelayEntry::readEntry(const Profile::Snapshot &file, const QString &section, int position)
{
    m_letter = letterOf(position);
    const QString value = file.getProfile(section, m_letter, QString());
    const qsizetype semicolon = value.indexOf(u';');
    m_time = Numbers::singleValue(value.left(semicolon));
    const QString legs = semicolon < 0 ? QString() : value.mid(semicolon + 1).trimmed();
    m_computed.clear();
    if (!legs.isEmpty())
        m_computed = readPairs(legs, LegsPerTeam);
    const QString names = file.getProfile(section, m_letter + QStringLiteral("Names"), QString());
    m_named.clear();
    // As many as were named: a slot nobody fills is no leg.
    if (!names.isEmpty())
        m_named = readPairs(names, std::min<int>(LegsPerTeam, int((names.count(u',') + 2) / 2)));
}
