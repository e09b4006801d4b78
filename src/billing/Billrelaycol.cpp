#include "billing/Billrelaycol.h"

#include "billing/billkid.h"
#include "meets/AgeGroup.h"
#include "meets/clsEvents.h"

#include <algorithm>

namespace {

constexpr qint16 RelaySeniorMinimum = 15;
constexpr qint64 RelayCent = Currency::Scale / 100;

} // namespace

bool relayAgeSex::isSenior() const
{
    return minage == 0 && maxage == AgeGroup::senior_Max();
}

void Billrelaycol::add(const clsEvents &event)
{
    const relayAgeSex entry{event.minage(), event.maxage(), event.Sex()};
    m_entries.push_back(entry);
    if (std::find(m_groups.begin(), m_groups.end(), entry) == m_groups.end())
        m_groups.push_back(entry);
}

qint32 Billrelaycol::ageCount(const relayAgeSex &group) const
{
    return qint32(std::count(m_entries.begin(), m_entries.end(), group));
}

qint16 Billrelaycol::minage(const relayAgeSex &group) const
{
    return m_groups.size() > 2 && group.isSenior() ? RelaySeniorMinimum : group.minage;
}

void Billrelaycol::shareCosts(const std::vector<std::unique_ptr<billkid>> &charges, Currency relayPrice) const
{
    for (const relayAgeSex &group : m_groups) {
        const qint16 youngest = minage(group);
        std::vector<billkid *> sharing;
        for (const auto &charge : charges) {
            if (charge->Sex() == group.sex && charge->age() >= youngest && charge->age() <= group.maxage &&
                charge->isAttached() && charge->billable())
                sharing.push_back(charge.get());
        }
        if (sharing.empty())
            continue;
        const Currency cost = relayPrice * ageCount(group);
        const qint64 n = qint64(sharing.size());
        // Half a cent and more rounds up.
        const qint64 cents = (cost.scaled() / RelayCent * 2 + n) / (2 * n);
        const Currency share = Currency::fromScaled(cents * RelayCent);
        for (qint64 i = 0; i + 1 < n; ++i)
            sharing[size_t(i)]->addRelayprice(share);
        sharing.back()->addRelayprice(cost - share * (n - 1));
    }
}
