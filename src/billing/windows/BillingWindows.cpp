/*
 * Opens the roster's billing windows: the family's Paybills dialog shown modal, a summary
 * statement printed straight away, and a swimmer's bills window shown modeless. Each call builds
 * its own clsPrinters on the stack for its pages.
 */
#include "billing/windows/BillingWindows.h"

#include "billing/FamilyStatement.h"
#include "billing/windows/Paybills.h"
#include "billing/windows/billdata.h"
#include "foundation/clsPrinters.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"

void BillingWindows::showBilling(QWidget *parent, Database &db, const Parents &family)
{
    clsPrinters pages;
    Paybills window(parent);
    window.setDB(db);
    window.setprinters(pages);
    window.setParents(family);
    window.exec();
}

void BillingWindows::printStatement(Database &db, const Parents &family)
{
    // The family as stored now, on a Parents of the statement's own.
    Parents own;
    own.setDB(db);
    own.openTable();
    // A family that is no longer stored prints nothing.
    if (!own.find(family.parentkey()))
        return;
    clsPrinters pages;
    FamilyStatement statement(db, pages);
    // The last argument is the date order, the same place where Paybills passes its "Print in date
    // order" box.
    statement.printSummaryStatement(own, FamilyStatement::everyBalance(), true);
    statement.endPrint();
}

void BillingWindows::showBills(QWidget *parent, Database &db, qint32 kidKey)
{
    auto *window = new billdata(parent);
    // The window is shown modeless and this function returns at once, so the window deletes itself
    // when it is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setDB(db);
    const QVariantList name = {db.scalar(QStringLiteral("SELECT Frname FROM Kids WHERE KidKey = ?"), {kidKey}),
                               db.scalar(QStringLiteral("SELECT Lname FROM Kids WHERE KidKey = ?"), {kidKey})};
    window->setKey(kidKey, name[0].toString(), name[1].toString());
    window->show();
}
