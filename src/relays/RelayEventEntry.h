#pragma once

#include "foundation/Profile.h"
#include "relays/RelayEntry.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The teams of one relay event, in order (positions from 1).
class RelayEventEntry
{
public:
    void addEntry(const RelayEntryPtr &team) { m_teams.push_back(team); }
    void setEventNumber(qint16 number) { m_eventNumber = number; }
    qint16 getEventNumber() const { return m_eventNumber; }
    int count() const { return int(m_teams.size()); }
    // The team at a position from 1, or nothing outside the teams.
    RelayEntryPtr getRelayEntry(int position) const;
    void clear() { m_teams.clear(); }
    // Removes the team at a position from 1; later teams move up and keep
    // their letters. Nothing outside the teams.
    void deleteEntry(int position);

    // Section "Relay" and the number of its position in relays.ini.
    static QString sectionName(int number);
    void saveentry(int number, std::vector<Profile::Write> &writes);
    // What could not be read is named in problems (RelayEntry::readEntry).
    void readEntry(int number, const Profile::Snapshot &file, QStringList &problems);

private:
    qint16 m_eventNumber = 0;
    std::vector<RelayEntryPtr> m_teams;
};

using RelayEventEntryPtr = std::shared_ptr<RelayEventEntry>;
