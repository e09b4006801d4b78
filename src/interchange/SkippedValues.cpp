/*
 * Collects skipped values by kind, in the order each kind is first met, and turns them into counts
 * and one problem text per kind in an ImportReport. kindNames is indexed by SkippedKind, so its
 * order must follow the enum.
 */
#include "interchange/SkippedValues.h"

#include "interchange/ImportReport.h"

#include "foundation/times.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The singular and plural nouns of one kind for the report's sentence.
struct KindNames
{
    const char *one;
    const char *many;
};

// In the order of SkippedKind.
constexpr KindNames kindNames[] = {
    {"time", "times"},
    {"split", "splits"},
    {"distance", "distances"},
    {"place", "places"},
    {"points value", "points values"},
    {"relay leg", "relay legs"},
    {"age code", "age codes"},
};
// Holds the table's length to AgeCode + 1, so a kind added after AgeCode without a name stops the
// build.
static_assert(std::size(kindNames) == size_t(SkippedKind::AgeCode) + 1);

} // namespace

bool SkippedValues::isSwimTime(float time)
{
    // The float is first turned into hundredths; only then is it checked against the packed-time
    // rule.
    return times::isPackedTime(times::inHundredths(time));
}

QString SkippedValues::shown(double value)
{
    if (std::isnan(value))
        return QStringLiteral("not a number");
    // Seven significant digits: -5 gives "-5" and 1e30 gives "1e+30".
    return QString::number(value, 'g', 7);
}

void SkippedValues::add(SkippedKind kind, const QString &where)
{
    auto found = std::find_if(m_kinds.begin(), m_kinds.end(), [kind](const Kind &k) { return k.kind == kind; });
    if (found == m_kinds.end())
        found = m_kinds.insert(m_kinds.end(), Kind{kind, {}, 0});
    // Every place is named: the message box keeps what it cannot show under
    // Show Details.
    found->first << where;
    ++found->count;
}

int SkippedValues::count() const
{
    int all = 0;
    for (const Kind &kind : m_kinds)
        all += kind.count;
    return all;
}

void SkippedValues::addTo(ImportReport &report) const
{
    for (const Kind &kind : m_kinds) {
        // Times and splits count as times skipped; every other kind counts as other values.
        if (kind.kind == SkippedKind::Time || kind.kind == SkippedKind::Split)
            report.timesSkipped += kind.count;
        else
            report.otherValuesSkipped += kind.count;
        const KindNames names = kindNames[size_t(kind.kind)];
        const bool one = kind.count == 1;
        report.problems << QStringLiteral("%1 %2 could not be read and %3 skipped: %4.")
                               .arg(QString::number(kind.count), QLatin1String(one ? names.one : names.many),
                                    one ? QStringLiteral("was") : QStringLiteral("were"), kind.first.join(QStringLiteral("; ")));
    }
}
