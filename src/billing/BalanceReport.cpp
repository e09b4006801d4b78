#include "billing/BalanceReport.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "roster/Parents.h"

namespace {

// Tab columns, in widths of "n": the family account at 50, each further fee
// type 10 to the right of the one before; the totals at 30.
constexpr qint16 BalanceAccountTab = 50;
constexpr qint16 BalanceTypeStep = 10;
constexpr qint16 BalanceTotalTab = 30;
constexpr qint32 BalanceAccountType = 1;

qint16 balanceTypeTab(qint32 billType)
{
    return qint16(BalanceAccountTab + (billType - BalanceAccountType) * BalanceTypeStep);
}

Currency balanceSum(const std::map<qint32, Currency> &sums, qint32 billType)
{
    const auto it = sums.find(billType);
    return it == sums.end() ? Currency() : it->second;
}

} // namespace

BalanceReport::BalanceReport(Database &db, clsPrinters &printer) : m_printer(printer)
{
    m_ledger.setDB(db);
    m_currency = Setupdata().getCurrency();
}

void BalanceReport::printDelinquents(Parents &parents, Currency minimum, bool includeInactive)
{
    parents.MoveFirst();
    // Read once for the whole report, not once a family.
    const bool ussOnly = Setupdata().getUSSOnly();
    printHeading(minimum);
    Currency deposits;
    Currency arrears;
    for (; !parents.eof(); parents.moveNext()) {
        const bool active = parents.Active();
        if (!active && !includeInactive)
            continue;
        const std::map<qint32, Currency> sums = m_ledger.getAllBalances(parents.parentkey());
        const Currency balance = balanceSum(sums, BalanceAccountType);
        (balance >= Currency() ? deposits : arrears) += balance;
        if ((active && balance < minimum) || (!active && balance < Currency()))
            printFamilyLine(parents, sums, ussOnly);
    }
    m_printer.setBold();
    for (const auto &[caption, total] : {std::pair{QStringLiteral("Total deposits"), deposits},
                                         std::pair{QStringLiteral("Total arrears"), arrears}}) {
        m_printer.lPrint(caption);
        m_printer.Tabbit(BalanceTotalTab);
        m_printer.lPrintcr(FormatMask::format(total, m_currency + QStringLiteral("#####.00")));
    }
    m_printer.setPlain();
    m_printer.endDoc();
    m_ledger.closeBalanceRows();
}

void BalanceReport::printHeading(Currency minimum)
{
    const bool all = minimum >= Currency();
    const QString today = DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy"));
    m_printer.setHeaderFont();
    m_printer.Centerit(all ? QStringLiteral("Family balances") : QStringLiteral("Accounts in arrears"));
    m_printer.setSubHeadFont();
    m_printer.Centerit(today);
    m_printer.newLine();
    m_printer.newLine();
    m_printer.setPageFont();
    m_printer.setHeader((all ? QStringLiteral("Family Balances - ") : QStringLiteral("Accounts in arrears - ")) + today);
}

void BalanceReport::printFamilyLine(const Parents &parents, const std::map<qint32, Currency> &sums, bool ussOnly)
{
    m_printer.testPage(1);
    m_printer.lPrint(parents.nameString());
    m_printer.Tabbit(balanceTypeTab(BalanceAccountType));
    m_printer.lPrint(FormatMask::format(balanceSum(sums, BalanceAccountType), m_currency + QStringLiteral("####.00")));
    // Every other fee type in a column of its own; the fee type 2 column
    // prints even when only the family account is billed.
    for (const auto &[billType, sum] : sums) {
        if (billType == BalanceAccountType || sum == Currency() || (ussOnly && billType > 2))
            continue;
        m_printer.Tabbit(balanceTypeTab(billType));
        m_printer.lPrint(FormatMask::format(sum, m_currency + QStringLiteral("####.00")));
    }
    m_printer.newLine();
}
