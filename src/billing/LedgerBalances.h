#pragma once

#include "roster/FamilyBalances.h"

class Database;

// Family balances from table Bills: the exact sum of a family's account
// bills (type 1) over all its swimmers, as Bills::getUSSBalance gives it.
class LedgerBalances : public FamilyBalances
{
public:
    explicit LedgerBalances(Database &db) : m_db(db) {}

    QHash<qint32, Currency> allBalances() override;
    Currency balance(qint32 familyKey) override;

private:
    Database &m_db;
};
