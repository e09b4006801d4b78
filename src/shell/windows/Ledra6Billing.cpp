// The Bill menu's rows of the command table with their handlers, and the
// billing printouts of the main window.
#include "shell/windows/Ledra6.h"

#include "billing/FamilyStatement.h"
#include "billing/windows/billdata.h"
#include "billing/windows/BillFees.h"
#include "billing/windows/BillSwim.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/printBalances.h"
#include "billing/windows/printBills.h"
#include "foundation/clsPrinters.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"
#include "roster/windows/BillingHooks.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/MaintenanceCommands.h"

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

QList<Ledra6Command> Ledra6::billCommands()
{
    return {
        {Id::ReceiveFunds, {Menu::Bill}, "&Receive funds", NeedsDatabase, "receive funds", [this] { receiveFunds(); }},
        {Id::BillMeetEntries, {Menu::Bill}, "&Meet entries", NeedsDatabase, "bill the meet entries", [this] { billMeetEntries(); }},
        {Id::FixedFees, {Menu::Bill}, "&Fixed fees...", NeedsDatabase, "bill the fixed fees", [this] { billFixedFees(); }},
        {Id::CompressBills, {Menu::Bill, LineBefore}, "Compress bills to single balances", NeedsDatabase, "compress the bills", [this] { MaintenanceCommands::compressBills(*this); }},
    };
}

void Ledra6::setBillingHooks()
{
    BillingHooks &hooks = BillingHooks::instance();
    // The family editor shows its family's billing modal and prints its
    // statement in date order. The hooks outlive any one main window, so they
    // take a page printer of their own.
    hooks.showBilling = [](QWidget *parent, Database &db, const Parents &family) {
        clsPrinters pages;
        Paybills window(parent);
        window.setDB(db);
        window.setprinters(pages);
        window.setParents(family);
        window.exec();
    };
    hooks.printStatement = [](QWidget *, Database &db, const Parents &family) {
        Parents own;
        own.setDB(db);
        own.openTable();
        if (!own.find(family.parentkey()))
            return;
        clsPrinters pages;
        FamilyStatement statement(db, pages);
        statement.printSummaryStatement(own, FamilyStatement::everyBalance(), true);
        statement.endPrint();
    };
    hooks.showBills = [](QWidget *parent, Database &db, qint32 kidKey) {
        auto *window = new billdata(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setDB(db);
        const QVariantList name = {db.scalar(QStringLiteral("SELECT Frname FROM Kids WHERE KidKey = ?"), {kidKey}),
                                   db.scalar(QStringLiteral("SELECT Lname FROM Kids WHERE KidKey = ?"), {kidKey})};
        window->setKey(kidKey, name[0].toString(), name[1].toString());
        window->show();
    };
}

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
