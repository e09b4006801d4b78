#include "shell/BillCompression.h"

#include "billing/Bills.h"
#include "billing/SquadFeeBilling.h"
#include "platform/db/Transaction.h"
#include "roster/Parents.h"

int BillCompression::compress(Database &db, const Status &status)
{
    Bills bills;
    bills.setDB(db);
    Parents families;
    families.setDB(db);
    families.openTable();
    // Every fee type of the club, those Program parameters added included:
    // a type left out would keep its rows beside the others' balances.
    QList<qint16> types;
    for (const SquadFeeBilling::Fee &fee : SquadFeeBilling(db).fees()) {
        if (fee.key >= 1 && fee.key <= 32767)
            types.append(qint16(fee.key));
    }
    Transaction unit(db);
    int walked = 0;
    for (families.MoveFirst(); !families.eof(); families.moveNext()) {
        if (status)
            status(families.frname1() + u' ' + families.frname2() + u' ' + families.lname1());
        for (const qint16 type : types) {
            const Currency sum = bills.getTotals(families.parentkey(), type);
            const qint32 firstSwimmer = bills.getFirstkidkey();
            bills.deleteBills();
            bills.addNewBill(firstSwimmer, type, QStringLiteral("Brought fwd"), sum);
        }
        ++walked;
    }
    bills.closeBills();
    unit.commit();
    return walked;
}
