#include "relays/RelayEventEntry.h"

#include "foundation/Numbers.h"

#include <algorithm>
#include <limits>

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

void RelayEventEntry::readEntry(int number, const Profile::Snapshot &file, QStringList &problems)
{
    const QString section = sectionName(number);
    const auto whole = [&](const QString &key, const QString &defaultValue, const QString &used) {
        const QString value = file.getProfile(section, key, defaultValue);
        if (const auto stored = Numbers::storedWhole(value, 0, std::numeric_limits<qint16>::max()))
            return *stored;
        problems << RelayEntry::unreadValue(section, key, value, used);
        return 0;
    };
    m_eventNumber = qint16(whole(QStringLiteral("Event"), QStringLiteral("1"), QStringLiteral("no event")));
    const int teams = std::min<int>(RelayEntry::MaxTeams, whole(QStringLiteral("Teams"), QStringLiteral("0"), QStringLiteral("no team")));
    m_teams.clear();
    for (int j = 1; j <= teams; ++j) {
        auto team = std::make_shared<RelayEntry>();
        team->readEntry(file, section, j, problems);
        m_teams.push_back(team);
    }
}
