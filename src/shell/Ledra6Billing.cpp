// The Bill menu and the billing printouts of the main window.
#include "shell/Ledra6.h"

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
#include "shell/Ledra6Menus.h"

void Ledra6::connectBillingCommands()
{
    const auto command = [this](const QString &caption, const QString &what, std::function<void()> work) {
        m_menus->connectCommand(caption, [this, what, work] { runCommand(what, work); });
    };
    const auto printer = [this]() -> clsPrinters & {
        if (!m_printer)
            m_printer = std::make_unique<clsPrinters>();
        return *m_printer;
    };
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
    command(QStringLiteral("&Receive funds"), QStringLiteral("receive funds"), [this, printer] {
        if (!guard() || !familyGuard())
            return;
        if (!m_payBills) {
            m_payBills = new Paybills(this);
            m_payBills->setAttribute(Qt::WA_DeleteOnClose);
            m_payBills->setDB(*database());
            m_payBills->setprinters(printer());
            holdsDatabase(m_payBills);
        }
        // The open window turns to the family chosen now.
        m_payBills->setParents(*m_parents);
        bringForward(*m_payBills);
    });
    command(QStringLiteral("&Meet entries"), QStringLiteral("bill the meet entries"), [this, printer] {
        if (!guard())
            return;
        if (!m_billSwim) {
            m_billSwim = new BillSwim(this);
            m_billSwim->setAttribute(Qt::WA_DeleteOnClose);
            m_billSwim->setDB(*database());
            m_billSwim->setprinters(printer());
            holdsDatabase(m_billSwim);
        }
        bringForward(*m_billSwim);
    });
    command(QStringLiteral("&Fixed fees..."), QStringLiteral("bill the fixed fees"), [this] {
        if (!guard())
            return;
        BillFees window(this);
        window.setDB(*database());
        window.exec();
    });
    command(QStringLiteral("&Family balance report"), QStringLiteral("print the balances"), [this, printer] {
        if (!guard())
            return;
        printBalances dialog(this);
        dialog.setDB(*database());
        dialog.setParents(*m_parents);
        dialog.setprinters(printer());
        dialog.exec();
    });
    command(QStringLiteral("&Bills "), QStringLiteral("print the statements"), [this, printer] {
        if (!guard())
            return;
        printBills dialog(this);
        dialog.setDB(*database());
        dialog.setParents(*m_parents);
        dialog.setprinters(printer());
        dialog.exec();
    });
}
