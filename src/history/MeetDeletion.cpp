#include "history/MeetDeletion.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

void MeetDeletion::deleteWhere(const QString &table, const QString &condition, qint32 meetKey)
{
    // Older databases may lack the relay or meet-event tables.
    if (m_db.hasTable(table))
        m_db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), {meetKey});
}

QString MeetDeletion::remove(qint32 meetKey)
{
    try {
        Transaction transaction(m_db);
        if (m_db.hasTable(QStringLiteral("Relays")))
            deleteWhere(QStringLiteral("RelayKid"),
                        QStringLiteral("Eventkey IN (SELECT relaykey FROM Relays WHERE Meetkey = ?)"), meetKey);
        deleteWhere(QStringLiteral("Relays"), QStringLiteral("Meetkey = ?"), meetKey);
        deleteWhere(QStringLiteral("Mtevents"), QStringLiteral("Meetkey = ?"), meetKey);
        // Splits first: they name their swim.
        deleteWhere(QStringLiteral("SwimEvents"), QStringLiteral("meetKey = ? AND SplitEventKey IS NOT NULL"), meetKey);
        deleteWhere(QStringLiteral("SwimEvents"), QStringLiteral("meetKey = ?"), meetKey);
        deleteWhere(QStringLiteral("Meets"), QStringLiteral("Meetkey = ?"), meetKey);
        transaction.commit();
        return {};
    } catch (const DbError &error) {
        return QStringLiteral("The meet could not be deleted; nothing was changed.\r") + error.message();
    }
}
