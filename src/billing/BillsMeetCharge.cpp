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

} // namespace

void Bills::billkid(qint32 kidKey, float amount, const Meet &meet, qint16 feeType)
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
    rows.setValue(QStringLiteral("Desc"), meet.Meetname());
    rows.setValue(QStringLiteral("MeetKey"), meetKey);
    rows.setValue(QStringLiteral("Postdate"), QDate::currentDate());
    rows.setValue(QStringLiteral("BillType"), feeType);
    rows.setValue(QStringLiteral("BillAmt"), QVariant::fromValue(Currency::fromDouble(amount)));
    rows.update();
}
