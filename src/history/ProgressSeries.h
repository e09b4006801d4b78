#pragma once
#include "history/strokeset.h"

#include <QString>

class Database;

// The Plot command's series: per meet date, the swimmer's best real time in
// one stroke, distance and course, in date order.
class ProgressSeries
{
public:
    static strokeset load(Database &db, qint32 kidKey, qint16 strokeKey, qint16 distance, qint16 courseKey);
    // " 100 YDS Free": distance, course text and stroke name.
    static QString eventText(qint16 distance, qint16 courseKey, const QString &strokeName);
};
