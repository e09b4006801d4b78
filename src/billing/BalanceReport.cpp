#include "billing/BalanceReport.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"

#include <algorithm>

namespace {

// Tab columns, in widths of "n": the family account at 50, each further fee
// type 10 to the right of the one before (closer, and the account further
// left, when that would run off the page); the totals at 30.
constexpr qint16 BalanceAccountTab = 50;
constexpr qint16 BalanceTypeStep = 10;
constexpr qint16 BalanceTotalTab = 30;
constexpr qint16 BalanceNameTabs = 20;
constexpr qint32 BalanceAccountType = 1;


Currency balanceSum(const std::map<qint32, Currency> &sums, qint32 billType)
{
    const auto it = sums.find(billType);
    return it == sums.end() ? Currency() : it->second;
}

} // namespace

BalanceReport::BalanceReport(Database &db, clsPrinters &printer) : m_db(db), m_printer(printer)
{
    m_ledger.setDB(db);
    m_currency = Setupdata().getCurrency();
}

void BalanceReport::printDelinquents(Parents &parents, Currency minimum, bool includeInactive)
{
    parents.MoveFirst();
    // Read once for the whole report, not once a family.
    const bool ussOnly = Setupdata().getUSSOnly();
    const bool all = minimum == allFamilies();
    // The lines first: the columns are as wide as the widest amount printed.
    std::vector<BalanceLine> listed;
    Currency deposits;
    Currency arrears;
    for (; !parents.eof(); parents.moveNext()) {
        const bool active = parents.Active();
        if (!active && !includeInactive)
            continue;
        std::map<qint32, Currency> sums = m_ledger.getAllBalances(parents.parentkey());
        const Currency balance = balanceSum(sums, BalanceAccountType);
        (balance >= Currency() ? deposits : arrears) += balance;
        // "All families" lists every family the totals count.
        if (all || (active && balance < minimum) || (!active && balance < Currency()))
            listed.push_back({parents.nameString(), std::move(sums)});
    }
    printHeading(minimum);
    placeColumns(ussOnly, listed);
    for (const BalanceLine &line : listed)
        printFamilyLine(line, ussOnly);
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
    // One head on every page: the title and the date, centred.
    const QString title = all ? QStringLiteral("Family balances") : QStringLiteral("Accounts in arrears");
    m_printer.setDocumentTitle(title);
    m_printer.setHeaderFont();
    m_printer.Centerit(title);
    m_printer.setSubHeadFont();
    m_printer.Centerit(today);
    m_printer.newLine();
    m_printer.newLine();
    m_printer.setPageFont();
    m_printer.setHeader(title);
    m_printer.setSubHeader(today);
    m_printer.setCenterHead(true);
}

void BalanceReport::placeColumns(bool ussOnly, const std::vector<BalanceLine> &listed)
{
    const qint32 lastType =
        ussOnly ? 2 : std::max(4, m_db.scalar(QStringLiteral("SELECT MAX(BillType) FROM Bills")).toInt());
    // The widest amount printed: the columns keep their tabs while it fits.
    qint32 amountWidth = m_printer.textWidth(money(Currency()));
    for (const BalanceLine &line : listed)
        for (const auto &[billType, sum] : line.sums)
            amountWidth = std::max<qint32>(amountWidth, m_printer.textWidth(money(sum)));
    m_printer.Tabbit(0);
    const qint32 margin = m_printer.X();
    m_printer.Tabbit(1);
    const qint32 tab = m_printer.X() - margin;
    const qint32 right = m_printer.width() - margin;
    const qint32 columns = lastType - BalanceAccountType;
    qint32 step = std::max(BalanceTypeStep * tab, amountWidth + tab);
    m_printer.Tabbit(BalanceAccountTab);
    m_naturalAccountX = m_printer.X();
    qint32 account = m_naturalAccountX;
    if (account + columns * step + amountWidth > right) {
        // Closer together, and the account further left, though the names
        // keep 20 tabs; past that, closer still.
        step = std::min(step, amountWidth + tab);
        account = std::max(margin + BalanceNameTabs * tab, right - amountWidth - columns * step);
        if (columns > 0)
            step = std::min(step, (right - amountWidth - account) / columns);
    }
    m_naturalStep = step == BalanceTypeStep * tab;
    m_typeX.clear();
    for (qint32 billType = BalanceAccountType; billType <= lastType; ++billType)
        m_typeX[billType] = account + (billType - BalanceAccountType) * step;
    m_nameWidth = account - margin - tab;
    m_printer.leftSide(); // the first line starts at the margin
}

void BalanceReport::moveToColumn(qint32 billType)
{
    // Where the columns fit, the tab itself (a tab is not a whole number of
    // twips).
    const auto column = m_typeX.find(billType);
    if (m_typeX.at(BalanceAccountType) == m_naturalAccountX && m_naturalStep)
        m_printer.Tabbit(qint16(BalanceAccountTab + (billType - BalanceAccountType) * BalanceTypeStep));
    else
        m_printer.setX(column->second);
}

void BalanceReport::printFamilyLine(const BalanceLine &line, bool ussOnly)
{
    m_printer.testPage(1);
    // A new page starts before the name is measured, in the font it prints in.
    m_printer.performPendingBreak();
    // A long name stops short of the account column.
    m_printer.lPrint(m_printer.cutToWidth(line.name, m_nameWidth));
    moveToColumn(BalanceAccountType);
    m_printer.lPrint(money(balanceSum(line.sums, BalanceAccountType)));
    // Every other fee type in a column of its own; the fee type 2 column
    // prints even when only the family account is billed.
    for (const auto &[billType, sum] : line.sums) {
        const auto column = m_typeX.find(billType);
        if (billType == BalanceAccountType || sum == Currency() || (ussOnly && billType > 2) || column == m_typeX.end())
            continue;
        moveToColumn(billType);
        m_printer.lPrint(money(sum));
    }
    m_printer.newLine();
}

QString BalanceReport::money(Currency amount) const
{
    return FormatMask::format(amount, m_currency + QStringLiteral("####.00"));
}
