#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// A club as a volunteer's printouts meet it, added through the program's own
// record classes (families, swimmers, meets, swims, bills, relays): names at
// their columns' full width and in other scripts, two-parent and one-parent
// families, one without a town, balances of 1,234,567.89 and -0.01, a squad of
// 60 swimmers with times of three courses, places and points, relays, and a
// family and a swimmer marked active as another program marks them (1). Or
// a club of one family with one swimmer.
class TryoutClub
{
public:
    enum class Size { Full, OneFamily };

    // The squad of key 1 that the printouts are asked for.
    static QString squadName();
    // Writes the squads' list a new database starts with into the folder.
    static void writeSquadList(const QString &folder);
    // Fills the new database made in that folder.
    explicit TryoutClub(Database &db, Size size);

    qint32 olderMeet() const { return m_olderMeet; }
    qint32 latestMeet() const { return m_latestMeet; }
    // A swimmer of the squad with swims at every meet.
    qint32 swimmer() const { return m_swimmer; }

private:
    qint32 addFamily(int index);
    void addSwimmer(qint32 family, int index);
    void addSwims(qint32 kid, int index);
    void addMeets();
    void addRelays();

    Database &m_db;
    Size m_size;
    qint32 m_olderMeet = 0;
    qint32 m_middleMeet = 0;
    qint32 m_latestMeet = 0;
    qint32 m_swimmer = 0;
    QList<qint32> m_pastMeets;
};
