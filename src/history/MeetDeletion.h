#pragma once
#include <QString>
#include <QtGlobal>

class Database;

// Removes a meet with everything recorded at it: its swims (splits too),
// its events, its relays and their legs. All of it or nothing.
class MeetDeletion
{
public:
    explicit MeetDeletion(Database &db) : m_db(db) {}
    // "" when the meet is gone; otherwise the message to show, and nothing
    // was deleted.
    QString remove(qint32 meetKey);

private:
    void deleteWhere(const QString &table, const QString &condition, qint32 meetKey);
    Database &m_db;
};
