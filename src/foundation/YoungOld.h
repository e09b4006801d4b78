#pragma once

#include <QString>
#include <QtGlobal>

class Database;

// Table YoungOld: each standard stroke and distance marked as an event for
// young swimmers, for old swimmers, or neither. Every new database gets it.
class YoungOld
{
public:
    void setDB(Database &db) { m_db = &db; }
    QString getTableName() const { return QStringLiteral("YoungOld"); }
    // Makes the table with its 24 rows (AgeKey 1 to 24).
    void createTable();

private:
    Database *m_db = nullptr;
};
