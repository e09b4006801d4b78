#include "relays/RelayEventEntry.h"

#include "foundation/Numbers.h"

#include <algorithm>

RelayEntryPtr RelayEventEntry::getRelayEntry(int position) const
{
    if (position < 1 || position > count())
        return {};
    return m_teams[std::size_t(position - 1)];
}

void RelayEventEntry::deleteEntry(int position)
{
    if (position >= 1 && position <= count())
        m_teams.erase(m_teams.begin() + (position - 1));
}

QString RelayEventEntry::sectionName(int number) { return QStringLiteral("Relay") + Numbers::str(number); }

void RelayEventEntry::saveentry(int number, std::vector<Profile::Write> &writes)
{
    const QString section = sectionName(number);
    writes.push_back({section, QStringLiteral("Event"), Numbers::str(int(m_eventNumber))});
    writes.push_back({section, QStringLiteral("Teams"), Numbers::str(count())});
    for (int j = 1; j <= count(); ++j)
        m_teams[std::size_t(j - 1)]->saveentry(section, j, writes);
}

void RelayEventEntry::readEntry(int number, const Profile::Snapshot &file)
{
    const QString section = sectionName(number);
    m_eventNumber = Numbers::integerValue(file.getProfile(section, QStringLiteral("Event"), QStringLiteral("1")));
    const int teams = std::min<int>(RelayEntry::MaxTeams,
                               Numbers::integerValue(file.getProfile(section, QStringLiteral("Teams"), QStringLiteral("0"))));
    m_teams.clear();
    for (int j = 1; j <= teams; ++j) {
        auto team = std::make_shared<RelayEntry>();
        team->readEntry(file, section, j);
        m_teams.push_back(team);
    }
}
