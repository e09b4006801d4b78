// The Bill menu's handlers, and the billing printouts of the main window.
#include "shell/windows/Ledra6.h"

#include "billing/windows/BillFees.h"
#include "billing/windows/BillSwim.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/printBalances.h"
#include "billing/windows/printBills.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Database.h"
#include "shell/windows/RosterCommands.h"

namespace {

// The two printout dialogs of the Bill commands take the same objects; each
// reads the families from the database when it prints.
template<typename Dialog>
void runBillingPrintout(QWidget *parent, Database &db, clsPrinters &pages)
{
    Dialog dialog(parent);
    dialog.setDB(db);
    dialog.setprinters(pages);
    dialog.exec();
}

} // namespace

// The Bill menu's two modeless windows: one of each, made on first use and
// closed with the database.
template<typename Window>
Window *Ledra6::heldBillingWindow(QPointer<Window> &window)
{
    if (!window) {
        window = new Window(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setDB(*database());
        window->setprinters(pagePrinter());
        holdsDatabase(window);
    }
    return window.data();
}

void Ledra6::receiveFunds()
{
    if (!familyGuard())
        return;
    Paybills *window = heldBillingWindow(m_payBills);
    // The open window turns to the family chosen now.
    window->setParents(*m_parents);
    bringForward(*window);
}

void Ledra6::billMeetEntries()
{
    bringForward(*heldBillingWindow(m_billSwim));
}

void Ledra6::billFixedFees()
{
    // A club without squads would get empty lists: it is told where to make them.
    if (!RosterCommands::clubHasSquads(*database(), QStringLiteral("The club has no squads to bill fixed fees to.")))
        return;
    BillFees window(this);
    window.setDB(*database());
    window.exec();
}

void Ledra6::printBalancesReport()
{
    runBillingPrintout<printBalances>(this, *database(), pagePrinter());
}

void Ledra6::printStatements()
{
    runBillingPrintout<printBills>(this, *database(), pagePrinter());
}
