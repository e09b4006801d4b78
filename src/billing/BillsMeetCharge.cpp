// Bills::billkid, the meet-entry charge, kept apart from the rest of the
// ledger: it is the one operation that needs the meets.
#include "billing/Bills.h"

#include "foundation/Meets.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString ChargedSwimmer =
    QStringLiteral("SELECT Kids.Frname, Kids.KidKey, Kids.Lname FROM Kids WHERE Kids.KidKey = ?");
// The size of Bills.Desc: a longer meet name is cut to it.
constexpr int ChargeDescSize = 50;

} // namespace

void Bills::billkid(qint32 kidKey, Currency amount, const Meet &meet, qint16 feeType)
{
    Database &db = database();
    if (db.openRecordset(ChargedSwimmer, RecordsetType::Dynaset, {kidKey})->eof())
        return;
    // The charge goes to the recordset the caller opened; without one no
    // meet is added either.
    Recordset &rows = openRows();
    Meets meets;
    meets.setDB(db);
    bool isNew = false;
    const qint32 meetKey = meets.findKey(meet.Meetname(), meet.MeetDate(), meet.location(), meet.course(), isNew);
    rows.addNew();
    rows.setValue(QStringLiteral("KidKey"), kidKey);
    // The column takes no empty text: a meet without a name leaves it empty.
    const QString desc = meet.Meetname().left(ChargeDescSize);
    rows.setValue(QStringLiteral("Desc"), desc.isEmpty() ? QVariant() : QVariant(desc));
    rows.setValue(QStringLiteral("MeetKey"), meetKey);
    rows.setValue(QStringLiteral("Postdate"), QDate::currentDate());
    rows.setValue(QStringLiteral("BillType"), feeType);
    rows.setValue(QStringLiteral("BillAmt"), QVariant::fromValue(amount));
    rows.update();
}
