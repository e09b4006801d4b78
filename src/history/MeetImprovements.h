#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Database;

// The events a swimmer swam faster at a meet than ever before in its course,
// each with the previous best it beat. Only real times (above 0, below NT)
// count as a best: an earlier NT or DQ is no previous best.
class MeetImprovements
{
public:
    struct PreviousBest
    {
        float time = 0;
        QString meetName;
        QDate meetDate;
        float improvement = 0; // share of the previous time, 0.0309 for 3.09 %
    };
    struct Improved
    {
        qint16 strokeKey = 0;
        qint16 distance = 0;
        float time = 0;
        qint16 place = 0;
        float points = 0;
        std::optional<PreviousBest> previous;
    };

    static QList<Improved> forSwimmer(Database &db, qint32 kidKey, qint32 meetKey);
};
