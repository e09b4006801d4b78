#include "interchange/SkippedValues.h"

#include "interchange/ImportReport.h"

#include "foundation/times.h"

#include <cmath>

namespace {

// A message names this many places; the count tells the rest.
constexpr int SkippedPlacesNamed = 10;

} // namespace

bool SkippedValues::isSwimTime(float time)
{
    return time > 0 && time < times(0).NT();
}

QString SkippedValues::shown(double value)
{
    if (std::isnan(value))
        return QStringLiteral("not a number");
    return QString::number(value, 'g', 7);
}

void SkippedValues::add(const QString &where)
{
    if (m_first.size() < SkippedPlacesNamed)
        m_first << where;
    ++m_count;
}

void SkippedValues::addTo(ImportReport &report) const
{
    if (m_count == 0)
        return;
    report.timesSkipped += m_count;
    const QString more = m_count > m_first.size() ? QStringLiteral("; and %1 more").arg(m_count - m_first.size()) : QString();
    report.problems << QStringLiteral("%1 times could not be read and were skipped: %2%3.")
                           .arg(m_count)
                           .arg(m_first.join(QStringLiteral("; ")), more);
}
