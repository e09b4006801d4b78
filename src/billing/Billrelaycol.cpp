/*
 * Groups relay entries by age range and sex, and divides each group's entry cost among the
 * matching swimmers. add is called for every entry before shareCosts runs; evenShares does the
 * cent arithmetic so the shares add up to the cost exactly.
 */
#include "billing/Billrelaycol.h"

#include "billing/billkid.h"
#include "meets/AgeGroup.h"
#include "meets/clsEvents.h"

#include <algorithm>

namespace {

constexpr qint16 RelaySeniorMinimum = 15;
// The scaled value of one cent: a hundredth of Currency::Scale.
constexpr qint64 RelayCent = Currency::Scale / 100;

} // namespace

std::vector<Currency> Billrelaycol::evenShares(Currency cost, qint64 n)
{
    // Whole cents for everyone, the odd cents one each to the last sharers,
    // and what is left below a cent to the first, who has no odd cent: the
    // shares differ by at most a cent and add up to the cost exactly.
    const bool credit = cost < Currency();
    // Work on the magnitude, so integer division truncates toward zero and every share takes the
    // cost's sign at the end.
    const qint64 magnitude = credit ? (-cost).scaled() : cost.scaled();
    // Example: 10.01 in 3 shares is 1001 cents, base 333, with 2 odd cents going to the last two
    // sharers: 3.33, 3.34, 3.34.
    const qint64 cents = magnitude / RelayCent;
    const qint64 base = cents / n;
    const qint64 oddCents = cents % n;
    std::vector<Currency> shares(size_t(n), Currency::fromScaled(base * RelayCent));
    for (qint64 i = n - oddCents; i < n; ++i)
        shares[size_t(i)] += Currency::fromScaled(RelayCent);
    shares.front() += Currency::fromScaled(magnitude % RelayCent);
    if (credit) {
        for (Currency &share : shares)
            share = -share;
    }
    return shares;
}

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
    // More than two groups lifts the open range to 15 and over; with one or two groups it keeps
    // its own minimum age.
    return m_groups.size() > 2 && group.isSenior() ? RelaySeniorMinimum : group.minage;
}

void Billrelaycol::shareCosts(const std::vector<std::unique_ptr<billkid>> &charges, Currency relayPrice) const
{
    for (const relayAgeSex &group : m_groups) {
        const qint16 youngest = minage(group);
        std::vector<billkid *> sharing;
        for (const auto &charge : charges) {
            // A swimmer whose sex and age fit several groups takes a share of each.
            if (charge->Sex() == group.sex && charge->age() >= youngest && charge->age() <= group.maxage &&
                charge->isAttached() && charge->billable())
                sharing.push_back(charge.get());
        }
        if (sharing.empty())
            continue;
        const Currency cost = relayPrice * ageCount(group);
        const std::vector<Currency> shares = evenShares(cost, qint64(sharing.size()));
        for (size_t i = 0; i < sharing.size(); ++i)
            sharing[i]->addRelayprice(shares[i]);
    }
}
