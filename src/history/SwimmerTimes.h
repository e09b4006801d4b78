#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// What the Swimmers tab lists: a squad's active swimmers of one sex and a
// swimmer's best real time per stroke and distance in one course.
class SwimmerTimes
{
public:
    struct Swimmer
    {
        qint32 kidKey = 0;
        QString name; // nickname, blank, last name
    };
    struct Best
    {
        qint16 distance = 0;
        QString strokeName;
        float time = 0; // as stored: 1:05.32 is 105.32
    };

    static QList<Swimmer> squadSwimmers(Database &db, qint32 squadKey, const QString &sex);
    static QList<Best> bestTimes(Database &db, qint32 kidKey, qint16 courseKey);
};
