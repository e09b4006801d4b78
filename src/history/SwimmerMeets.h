#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// One swimmer's history meet by meet: the meets where the swimmer has swims,
// and the swims (splits marked) at one of them.
class SwimmerMeets
{
public:
    struct MeetEntry
    {
        QString text; // name trimmed, lower case, tab, mm-dd-yyyy
        qint32 meetKey = 0;
    };
    struct Swim
    {
        qint32 eventKey = 0;
        qint16 distance = 0;
        qint16 strokeKey = 0;
        float time = 0;
        bool split = false;
    };

    // Every meet with at least one swim of the swimmer (hand-entered,
    // imported or split), newest first.
    static QList<MeetEntry> meetList(Database &db, qint32 kidKey);
    static QString entryText(const QString &name, const QDate &date);
    // The swimmer's swims at the meet below NT (no NT, DQ or SCR rows),
    // splits included, by stroke, then distance.
    static QList<Swim> swims(Database &db, qint32 kidKey, qint32 meetKey);
    // "Free" ... "IM" for the keys 1 to 5, else the key.
    static QString strokeText(qint16 strokeKey);
    // The stored number as the grids show it: 1:05.32 is 105.32.
    static QString storedTime(float time);
    // The time as a volunteer reads it (1:46.91; NT, DQ, SCR for the codes),
    // for the questions about it.
    static QString readTime(float time);
    // How many splits are stored for the swim.
    static int splitCount(Database &db, qint32 eventKey);
    // Deletes a swim with its splits, or one split; all or nothing.
    static void deleteSwim(Database &db, qint32 eventKey);
};
