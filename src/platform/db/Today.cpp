#include "platform/db/Today.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

namespace {

constexpr qint64 LongestKeptMs = 60 * 1000;

} // namespace

QDate Today::date()
{
    thread_local QDate day;
    thread_local qint64 keptUntil = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!day.isValid() || now >= keptUntil) {
        day = QDate::currentDate();
        const qint64 midnight = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        keptUntil = std::min(midnight, now + LongestKeptMs);
    }
    return day;
}
