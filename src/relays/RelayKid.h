#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Database;
class Recordset;

// Table RelayKid: one row per leg swimmer of a stored relay swim. No
// relation binds it: a deleted swimmer's legs stay.
class RelayKid
{
public:
    RelayKid();
    ~RelayKid();

    void setDB(Database &db) { m_db = &db; }
    QString getTableName() const { return QStringLiteral("relaykid"); }
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Opens the table for addSwimmer and gives it.
    Recordset &openTable();
    // Adds one leg of the relay swim relayKey, opening the table the first
    // time only. Its time stays empty.
    void addSwimmer(qint32 relayKey, qint32 kidKey, qint16 legNumber);

private:
    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_legs;
};
