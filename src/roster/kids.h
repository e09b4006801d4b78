#pragma once

#include <QString>

#include <memory>

class Database;
class Recordset;

// The swimmer record over table Kids. So far its table part: the table in
// its current layout of 47 fields and the two upgrades that bring an older
// table to it.
class kids
{
public:
    kids();
    ~kids();

    void setDB(Database &db) { m_db = &db; }
    QString getTableName() const { return QStringLiteral("Kids"); }

    // Makes table Kids with its indexes (KidKey primary; Lname, SquadKey,
    // Billnum, Frname), then runs both upgrades.
    void createTable();
    // Adds Middle, the registration flags and UsCitizen (True for swimmers
    // added from now on). Stored swimmers get UsCitizen only when their
    // Citizen code begins with "US" in any case, and their Initial as
    // Middle. Fails at the first field that exists already.
    void upgrade_60_62();
    // Adds Blind, Deaf, Amputee and Cognitive (False in stored rows).
    void upgrade_66_67();

private:
    Database *m_db = nullptr;
    // The current recordset: the swimmers the object stands on.
    std::unique_ptr<Recordset> m_kids;
};
