#include "history/strokeset.h"

#include "foundation/Numbers.h"

float strokeset::toSeconds(float time)
{
    const qint16 minutes = qint16(qint32(Numbers::roundHalfEven(time)) / 100);
    return float(minutes * 60) + (time - float(minutes * 100));
}

void strokeset::add(const QDate &date, float time)
{
    const float seconds = toSeconds(time);
    m_dates.append(date);
    m_times.append(seconds);
    if (seconds < m_lowest)
        m_lowest = seconds;
    if (seconds > m_highest)
        m_highest = seconds;
    if (date < m_earliest)
        m_earliest = date;
    if (date > m_latest)
        m_latest = date;
}
