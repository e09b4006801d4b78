#include "roster/SwimmerRemoval.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

void SwimmerRemoval::removeSwimmer(Database &db, qint32 kidKey)
{
    Transaction unit(db);
    db.execute(QStringLiteral("DELETE FROM SwimEvents WHERE kidKey = ?"), {kidKey});
    db.execute(QStringLiteral("DELETE FROM Bills WHERE KidKey = ?"), {kidKey});
    db.execute(QStringLiteral("DELETE FROM Kids WHERE KidKey = ?"), {kidKey});
    unit.commit();
}
