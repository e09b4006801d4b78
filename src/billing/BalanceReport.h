#pragma once

#include "billing/Bills.h"
#include "platform/db/Currency.h"

#include <QString>

#include <limits>
#include <map>
#include <vector>

class Database;
class Parents;
class clsPrinters;

// The printed list of family balances: one line per family with the balance
// of its account and the sums of the other fee types, for every active
// family or only those below a minimum, closed by the total of all deposits
// and of all arrears.
class BalanceReport
{
public:
    BalanceReport(Database &db, clsPrinters &printer);

    // Walks the families from the first to past the last and ends the print
    // document. Inactive families are counted and listed (when owing money)
    // only when includeInactive is set.
    void printDelinquents(Parents &parents, Currency minimum, bool includeInactive);

    // The "All families" minimum: every family the totals count is listed,
    // whatever it owes.
    static Currency allFamilies() { return Currency::fromScaled(std::numeric_limits<qint64>::max()); }

private:
    struct BalanceLine
    {
        QString name;
        std::map<qint32, Currency> sums;
    };

    void printHeading(Currency minimum);
    // The x of each fee type's column (the family account's first) for the
    // fee types the ledger holds, as wide as the widest amount listed, all
    // within the page.
    void placeColumns(bool ussOnly, const std::vector<BalanceLine> &listed);
    void moveToColumn(qint32 billType);
    void printFamilyLine(const BalanceLine &line, bool ussOnly);
    QString money(Currency amount) const;

    Database &m_db;
    clsPrinters &m_printer;
    Bills m_ledger;
    QString m_currency;
    std::map<qint32, qint32> m_typeX;
    qint32 m_nameWidth = 0;
    qint32 m_naturalAccountX = 0;
    bool m_naturalStep = true;
};
