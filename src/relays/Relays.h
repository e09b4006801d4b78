#pragma once

#include "meets/AgeGroup.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class Database;
class Recordset;

// Table Relays: one row per relay swim of the club's teams (team letter, age
// group, sex, course, stroke, distance, time, meet). Keys are 32-bit, and so
// is the Meetkey column this program makes: it holds a key of Meets.
class Relays
{
public:
    Relays();
    ~Relays();

    void setDB(Database &db) { m_db = &db; }
    // Makes the table, then adds Meetkey the way an older table gets it.
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Adds Meetkey and sets it to 1 in every stored row; fails when the
    // field exists. Rows saved before a failure stay saved.
    void upgrade62_63();
    // Stores one relay swim and gives its relayKey; 0, storing nothing, when
    // the time is not above 0 or not below NT. The team letter is the
    // name's first character after blanks, in capitals.
    qint32 AddRelay(const QString &name, qint16 minage, qint16 maxage, bool senior, const QString &sex,
                    qint16 courseKey, qint16 strokeKey, qint16 distance, float time, qint32 meetKey);
    // A fresh table-type recordset for AddRelay, in place of the one held.
    void openTable();
    // One age group per distinct (minage, maxage) of the stored relays,
    // ascending; empty when there are none.
    QList<AgeGroup> getRelayAges();

private:
    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_relays;
};
