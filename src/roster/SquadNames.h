#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

#include <optional>

// The squads' names by key for a walk over many swimmers: read once, and read
// again only when the database has changed since (a squad edited, another
// file opened).
class SquadNames
{
public:
    explicit SquadNames(Database &db) : m_db(db) {}

    // "" when no squad has the key.
    QString name(qint32 key);

private:
    Database &m_db;
    QHash<qint32, QString> m_names;
    std::optional<Database::ChangeStamp> m_read;
};
