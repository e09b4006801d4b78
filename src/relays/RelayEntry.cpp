/*
 * Works out a relay team's time from its legs and reads and writes the team in relays.ini. While
 * four computed legs without an empty place exist, their sum is the time; with none, the stored
 * time stands. Computed legs are shared objects also held in the named list, so setting, emptying
 * or zeroing one shows in both. Saving writes two keys per team, the letter as "time;pairs" and
 * the letter plus "Names" as pairs. Reading checks every value with FieldRange, turning what it
 * cannot read into NT or an empty place and naming it in problems.
 */
#include "relays/RelayEntry.h"

#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/Tokenizer.h"
#include "foundation/times.h"

#include <algorithm>
#include <optional>

namespace {

// The stored NT: any time at or above it, like one of 0 or below, counts as no time.
constexpr float RelayNoTime = 10000;

bool validLegTime(float time) { return time > 0 && time < RelayNoTime; }

} // namespace

bool RelayEntry::hasTime() const
{
    const float time = getTime();
    // Goes through getTime, so a team with computed legs is judged by their sum, not by m_time.
    return time > 0 && time < RelayNoTime;
}

float RelayEntry::getTime() const
{
    if (m_computed.empty())
        return m_time;
    if (m_computed.size() != LegsPerTeam
        || std::any_of(m_computed.begin(), m_computed.end(), [](const RelayLegPtr &leg) { return leg->isEmptyPlace(); }))
        return 0;
    // Leg times are not added directly: each is turned into seconds by times, and the total is
    // turned back into the stored form.
    times swimTime(4000);
    float seconds = 0;
    for (const RelayLegPtr &leg : m_computed)
        seconds += swimTime.getSeconds(leg->getTime());
    return swimTime.getMinutes(seconds);
}

void RelayEntry::useAsEntryTime(float time)
{
    m_time = time;
    // With no computed legs left, getTime returns m_time from now on.
    m_computed.clear();
}

void RelayEntry::clearAllLegs()
{
    m_computed.clear();
    m_named.clear();
}

bool RelayEntry::addEntry(qint16 position, qint32 kidKey, float time, const QString &name)
{
    // A position within the computed legs replaces that leg in place; as the object is also in
    // m_named, the named swimmer changes with it.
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
    // Only the first four named swimmers can be reached, however many the list holds.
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
    // Counts legs with a valid time, not swimmers: a leg of time 0 or NT is left out.
    return qint16(std::count_if(m_computed.begin(), m_computed.end(),
                                [](const RelayLegPtr &leg) { return validLegTime(leg->getTime()); }));
}

void RelayEntry::dropTime()
{
    // Zeroing the named legs also zeroes every computed leg, as they are the same objects;
    // clearing m_computed then makes getTime give m_time, which is 0 (NT).
    for (const RelayLegPtr &leg : m_named)
        leg->setLeg(leg->getKidKey(), 0);
    m_computed.clear();
    m_time = 0;
}

std::vector<qint32> RelayEntry::dropSwimmers(const std::function<bool(qint32)> &gone)
{
    std::vector<qint32> dropped;
    // A computed leg is also a named one: emptied once, seen empty the second time.
    for (const std::vector<RelayLegPtr> *legs : {&m_computed, &m_named})
        for (const RelayLegPtr &leg : *legs)
            if (!leg->isEmptyPlace() && gone(leg->getKidKey())) {
                // Each key is given back once, even when it filled more than one place.
                if (std::find(dropped.begin(), dropped.end(), leg->getKidKey()) == dropped.end())
                    dropped.push_back(leg->getKidKey());
                leg->makeEmptyPlace();
            }
    // With computed legs now holding an empty place getTime gives 0; with none it gives this
    // stored NT.
    if (!dropped.empty())
        m_time = RelayNoTime;
    return dropped;
}

QString RelayEntry::letterOf(int position) { return QString(QChar(u'A' + position - 1)); }

// relays.ini's table: a team's time and each leg's time are
// FieldRange::RelayTime, a leg's swimmer FieldRange::KidKey. A time the
// reader would not take is written as NT; the file is not saved with a key
// it would not take (unreadable).
QString RelayEntry::timeText(float time)
{
    // When the written time is not one FieldRange::RelayTime would read back, NT's text is written
    // instead.
    return FieldRange::RelayTime.writtenOr(Numbers::str(time), Numbers::str(RelayNoTime));
}

QString RelayEntry::pairsText(const std::vector<RelayLegPtr> &legs)
{
    QStringList pairs;
    // At most four "key,time" pairs, joined by commas into one flat list: key,time,key,time ...
    for (std::size_t i = 0; i < legs.size() && i < LegsPerTeam; ++i)
        pairs << Numbers::str(int(legs[i]->getKidKey())) + u',' + timeText(legs[i]->getTime());
    return pairs.join(u',');
}

// A relay time as the program writes it: 0, a swim's time or NT, in hundredths.
static std::optional<float> storedRelayTime(const QString &text)
{
    const std::optional<double> time = FieldRange::RelayTime.read(text);
    return time ? std::optional<float>(float(*time)) : std::nullopt;
}

std::vector<WrittenFields::Part> RelayEntry::writtenFields(const Profile::Write &write)
{
    std::vector<WrittenFields::Part> parts;
    // [Meet] holds the file's counts and owner, each checked where it is made.
    if (write.section.compare(QStringLiteral("Meet"), Qt::CaseInsensitive) == 0)
        return parts;
    // A Names key holds only pairs; a letter key holds "time;pairs", so only the part after the
    // first semicolon is taken.
    const QString pairs = write.key.endsWith(QStringLiteral("Names")) ? *write.value : write.value->section(u';', 1);
    const QStringList texts = pairs.split(u',', Qt::SkipEmptyParts);
    // Every even-placed text is a kid key; a last text without a partner is not checked.
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
        parts.push_back({&FieldRange::KidKey, texts[i]});
    return parts;
}

std::vector<RelayLegPtr> RelayEntry::readPairs(const QString &text, int count, QList<int> &unread)
{
    Tokenizer tokens;
    tokens.setString(text);
    std::vector<RelayLegPtr> legs;
    unread.clear();
    // Always gives count legs: a missing key or time is read as "0", so a pair the text lacks
    // gives a leg of kid key 0.
    for (int i = 0; i < count; ++i) {
        auto leg = std::make_shared<RelayLeg>();
        const QString keyText = tokens.nextToken(), timeText = tokens.nextToken();
        const std::optional<double> kidKey = FieldRange::KidKey.read(keyText.isEmpty() ? QStringLiteral("0") : keyText);
        const std::optional<float> time = storedRelayTime(timeText.isEmpty() ? QStringLiteral("0") : timeText);
        if (kidKey && time)
            leg->setLeg(qint32(*kidKey), *time);
        else
            unread << i + 1;
        legs.push_back(leg);
    }
    return legs;
}

QString RelayEntry::placesText(const QString &what, const QList<int> &places)
{
    QStringList numbers;
    for (const int place : places)
        numbers << QString::number(place);
    return QStringLiteral("for %1%2 %3").arg(what, places.size() == 1 ? QString() : QStringLiteral("s"), numbers.join(QStringLiteral(", ")));
}

QString RelayEntry::unreadValue(const QString &section, const QString &key, const QString &value, const QString &used)
{
    return QStringLiteral("[%1] %2=%3 could not be read; %4 is used").arg(section, key, value, used);
}

void RelayEntry::saveentry(const QString &section, int position, std::vector<Profile::Write> &writes)
{
    // An over-large stored time is cut to NT before writing, so the file never holds a time above
    // NT.
    if (m_time > RelayNoTime)
        m_time = RelayNoTime;
    const QString letter = letterOf(position);
    // The computed legs decide the time only when there are four; the
    // named swimmers are the team, however many they are.
    writes.push_back({section, letter, timeText(m_time) + u';' + (m_computed.size() == LegsPerTeam ? pairsText(m_computed) : QString())});
    writes.push_back({section, letter + QStringLiteral("Names"), pairsText(m_named)});
}

void RelayEntry::readEntry(const Profile::Snapshot &file, const QString &section, int position, QStringList &problems)
{
    m_letter = letterOf(position);
    const QString value = file.getProfile(section, m_letter, QString());
    const qsizetype semicolon = value.indexOf(u';');
    const QString timeText = value.left(semicolon);
    // An empty time reads as 0 (NT) with no problem; a time that cannot be read becomes the stored
    // NT and is named below.
    const std::optional<float> time = storedRelayTime(timeText.trimmed().isEmpty() ? QStringLiteral("0") : timeText);
    m_time = time.value_or(RelayNoTime);
    // A value without a semicolon has no computed legs.
    const QString legs = semicolon < 0 ? QString() : value.mid(semicolon + 1).trimmed();
    QList<int> unreadLegs;
    m_computed.clear();
    if (!legs.isEmpty())
        m_computed = readPairs(legs, LegsPerTeam, unreadLegs);
    if (!time)
        problems << unreadValue(section, m_letter, value, QStringLiteral("NT"));
    // Each leg dropped for a time or swimmer that is none is named.
    if (!unreadLegs.isEmpty())
        problems << unreadValue(section, m_letter, value, QStringLiteral("an empty leg ") + placesText(QStringLiteral("leg"), unreadLegs));
    const QString namesKey = m_letter + QStringLiteral("Names");
    const QString names = file.getProfile(section, namesKey, QString());
    m_named.clear();
    // As many as were named: a slot nobody fills is no leg. The names are
    // judged on their own: an empty list beside a bad time is no fault.
    QList<int> unreadNames;
    if (!names.isEmpty())
        m_named = readPairs(names, std::min<int>(LegsPerTeam, int((names.count(u',') + 2) / 2)), unreadNames);
    if (!unreadNames.isEmpty())
        problems << unreadValue(section, namesKey, names,
                                QStringLiteral("an empty place ") + placesText(QStringLiteral("swimmer"), unreadNames));
}
