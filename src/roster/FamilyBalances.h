#pragma once

#include "platform/db/Currency.h"

#include <QHash>
#include <QtGlobal>

// Family account balances for the roster's printouts. The ledger lives
// above the roster, so whoever knows both (the main window) hands an
// implementation in.
class FamilyBalances
{
public:
    virtual ~FamilyBalances() = default;

    // Every family's balance by family key, in one pass over the ledger; a
    // family without bills is missing (its balance is zero).
    virtual QHash<qint32, Currency> allBalances() = 0;
    virtual Currency balance(qint32 familyKey) = 0;
};
