#include "BillingFixture.h"

void BillingFixture::SetUp()
{
    db.create(folders.path("club.db"));
    Bills().setFeeType(0); // the fee type is shared by the whole program: start each test alike
}

void BillingFixture::makeTables(const QStringList &squadNames)
{
    RosterTables::create(db);
    QByteArray teamlist;
    for (const QString &name : squadNames)
        teamlist += name.toLatin1() + ",1,2\r\n";
    writeFile(folders.path("teamlist.dat"), teamlist);
    RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
}

void BillingFixture::post(qint32 kidKey, int billType, const char *amount, const QDate &date, const QString &desc)
{
    db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, ?, ?, ?, ?)",
               {kidKey, billType, QVariant::fromValue(money(amount)), date, desc});
}
