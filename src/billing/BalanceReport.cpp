#include "billing/BalanceReport.h"

#include "billing/BillMoney.h"
#include "foundation/DateText.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "roster/Parents.h"

namespace {

// Tab columns, in widths of "n", of fee types 1 to 4 and of the totals.
constexpr std::array<qint16, 4> BalanceTypeTabs = {50, 60, 70, 80};
constexpr qint16 BalanceTotalTab = 30;

} // namespace

BalanceReport::BalanceReport(Database &db, clsPrinters &printer) : m_printer(printer)
{
    m_ledger.setDB(db);
    m_currency = Setupdata().getCurrency();
}

void BalanceReport::printDelinquents(Parents &parents, Currency minimum, bool includeInactive)
{
    parents.MoveFirst();
    printHeading(minimum);
    Currency deposits;
    Currency arrears;
    for (; !parents.eof(); parents.moveNext()) {
        const bool active = parents.Active();
        if (!active && !includeInactive)
            continue;
        const std::array<Currency, 4> sums = m_ledger.getAllBalances(parents.parentkey());
        const Currency balance = sums[0];
        (balance >= Currency() ? deposits : arrears) += balance;
        if ((active && balance < minimum) || (!active && balance < Currency()))
            printFamilyLine(parents, sums);
    }
    m_printer.setBold();
    for (const auto &[caption, total] : {std::pair{QStringLiteral("Total deposits"), deposits},
                                         std::pair{QStringLiteral("Total arrears"), arrears}}) {
        m_printer.lPrint(caption);
        m_printer.Tabbit(BalanceTotalTab);
        m_printer.lPrintcr(BillMoney::format(total, m_currency, QStringLiteral("#####.00")));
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

void BalanceReport::printFamilyLine(const Parents &parents, const std::array<Currency, 4> &sums)
{
    const bool ussOnly = Setupdata().getUSSOnly();
    m_printer.testPage(1);
    m_printer.lPrint(parents.nameString());
    m_printer.Tabbit(BalanceTypeTabs[0]);
    m_printer.lPrint(BillMoney::format(sums[0], m_currency));
    // The fee type 2 column prints even when only the family account is billed.
    const size_t lastType = ussOnly ? 2 : 4;
    for (size_t type = 2; type <= lastType; ++type) {
        if (sums[type - 1] == Currency())
            continue;
        m_printer.Tabbit(BalanceTypeTabs[type - 1]);
        m_printer.lPrint(BillMoney::format(sums[type - 1], m_currency));
    }
    m_printer.newLine();
}
