#include "shell/BillCompression.h"

#include "billing/Bills.h"
#include "platform/db/Transaction.h"
#include "roster/Parents.h"

int BillCompression::compress(Database &db, const Status &status)
{
    Bills bills;
    bills.setDB(db);
    Parents families;
    families.setDB(db);
    families.openTable();
    Transaction unit(db);
    int walked = 0;
    for (families.MoveFirst(); !families.eof(); families.moveNext()) {
        if (status)
            status(families.frname1() + u' ' + families.frname2() + u' ' + families.lname1());
        for (qint16 type = 1; type <= 4; ++type) {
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
