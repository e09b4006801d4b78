// The family lists: a report of the family record, kept beside it.
#include "roster/Parents.h"

#include "billing/Bills.h"
#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/clsPrinters.h"
#include "platform/Ui.h"

namespace {

// Tab column of the balance, in widths of "n".
constexpr qint16 BalanceColumn = 40;

} // namespace

void Parents::printFamilies(bool active, clsPrinters &printer)
{
    const WaitCursor wait;
    Bills ledger;
    ledger.setDB(database());
    ledger.openAllBills();
    MoveFirst();
    const QString title = active ? QStringLiteral("List of active families") : QStringLiteral("List of inactive families");
    printer.setHeaderFont();
    printer.Centerit(title);
    printer.setHeader(title);
    printer.setSubHeadFont();
    printer.Centerit(DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy")));
    printer.setPageFont();
    printer.newLine();
    for (; !eof(); moveNext()) {
        if (Active() != active)
            continue;
        printer.testPage(1);
        printer.lPrint(lname1() + QStringLiteral(", ") + frname1() + QStringLiteral(" & ") + frname2() + u' ' + lname2());
        printer.Tabbit(BalanceColumn);
        ledger.setParents(*this);
        const Currency balance = ledger.getUSSBalance(parentkey(), false);
        printer.lPrintcr(FormatMask::format(balance.toDouble(), QStringLiteral("$####.00")));
    }
    printer.endDoc();
    ledger.closeBills();
}
