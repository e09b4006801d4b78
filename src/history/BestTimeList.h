#pragma once
#include <QDate>
#include <QList>
#include <QString>

class Database;

// A swimmer's best real time (above 0, below NT) per stroke and distance in
// one course, by stroke and distance: the columns of the best-times sheets.
namespace BestTimeList {

struct Best
{
    qint16 strokeKey = 0;
    qint16 distance = 0;
    QString strokeName;
    float time = 0;
};

// The course is the meet's result course. Only meets after the day when one
// is given. 25s are left out when asked (yards and short course past the
// 25s age).
QList<Best> load(Database &db, qint32 kidKey, qint16 courseKey, const QDate &after, bool without25s);

// "  50 Free": the distance with a leading blank, a blank, the stroke.
QString label(const Best &best);

} // namespace BestTimeList
