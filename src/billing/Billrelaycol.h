#pragma once

#include "platform/db/Currency.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class billkid;
class clsEvents;

// A sex and age range of relay events.
struct relayAgeSex
{
    qint16 minage = 0;
    qint16 maxage = 0;
    QString sex;

    // The open range of every age.
    bool isSenior() const;
    bool operator==(const relayAgeSex &) const = default;
};

// The relay team entries of an entry file, grouped by sex and age range in
// the order each group's first entry was read, and the sharing of each
// group's cost among the swimmers who swim for it.
class Billrelaycol
{
public:
    // One relay team entry.
    void add(const clsEvents &event);
    const std::vector<relayAgeSex> &groups() const { return m_groups; }
    // The entries of that group.
    qint32 ageCount(const relayAgeSex &group) const;
    // The youngest age that shares the group: beside younger groups, the
    // open range is shared by the seniors (15 and over) only.
    qint16 minage(const relayAgeSex &group) const;

    // Each group's cost (its entries times the price) is shared among the
    // attached, billable swimmers of its sex and ages (evenShares). Nobody
    // pays for a group with no such swimmer (a mixed group included).
    void shareCosts(const std::vector<std::unique_ptr<billkid>> &charges, Currency relayPrice) const;
    // The cost in n shares of whole cents that differ by at most one cent
    // and add up to the cost exactly; none has the other sign.
    static std::vector<Currency> evenShares(Currency cost, qint64 n);

private:
    std::vector<relayAgeSex> m_entries;
    std::vector<relayAgeSex> m_groups;
};
