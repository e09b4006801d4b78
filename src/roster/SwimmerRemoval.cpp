#include "roster/SwimmerRemoval.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

void SwimmerRemoval::removeSwimmer(Database &db, Recordset &swimmers)
{
    const QVariant kidKey = swimmers.value("KidKey");
    Transaction unit(db);
    db.execute(QStringLiteral("DELETE FROM SwimEvents WHERE kidKey = ?"), {kidKey});
    db.execute(QStringLiteral("DELETE FROM Bills WHERE KidKey = ?"), {kidKey});
    swimmers.remove();
    unit.commit();
}
