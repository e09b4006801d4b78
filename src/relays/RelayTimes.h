#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

class Database;

// Reading and changing the stored relay results of one age group, sex and
// course, through the open database connection.
class RelayTimes
{
public:
    // The club's best result per relay stroke and distance.
    struct Best
    {
        qint16 distance = 0;
        QString strokeName;
        float time = 0;
    };
    // One stored relay swim with its meet.
    struct Swim
    {
        qint32 relayKey = 0;
        qint16 distance = 0;
        QString strokeName;
        float time = 0;
        qint16 courseKey = 0;
        QString meetName;
        QDate meetDate;
        qint32 meetKey = 0;
    };

    // By stroke key, then distance; equal results show once.
    static std::vector<Best> bests(Database &db, qint16 minage, qint16 maxage, const QString &sex, qint16 courseKey);
    // By distance, stroke key, then time, fastest first; a swim whose meet or
    // stroke is not stored is not listed.
    static std::vector<Swim> swims(Database &db, qint16 minage, qint16 maxage, const QString &sex, qint16 courseKey);
    static void setTime(Database &db, qint32 relayKey, float time);
    // A course key outside 1 to 3 is refused (false, nothing stored).
    static bool setCourse(Database &db, qint32 relayKey, qint16 courseKey);
    static void setMeet(Database &db, qint32 relayKey, qint32 meetKey);
};
