/*
 * Keeps the squads' names by key and fills the table from Squads again only when the database's
 * change stamp differs from the one it was last read at.
 */
#include "roster/SquadNames.h"

#include "platform/db/Recordset.h"

QString SquadNames::name(qint32 key)
{
    const Database::ChangeStamp now = m_db.changeStamp();
    // An empty m_read equals no stamp, so the first call always reads.
    if (m_read != now) {
        m_names.clear();
        const auto rows = m_db.openRecordset(QStringLiteral("SELECT SquadKey, SquadName FROM Squads"), RecordsetType::Snapshot);
        for (; !rows->eof(); rows->moveNext())
            m_names.insert(rows->value(QStringLiteral("SquadKey")).toInt(), rows->value(QStringLiteral("SquadName")).toString());
        m_read = now;
    }
    return m_names.value(key);
}
