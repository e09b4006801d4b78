#include "shell/FamilySwimmers.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QStringList FamilySwimmers::nicknames(Database &db, qint32 parentKey)
{
    const auto rows = db.openRecordset(QStringLiteral("SELECT Nickname FROM Kids WHERE ParentKey = ? ORDER BY KidKey"),
                                       RecordsetType::Snapshot, {parentKey});
    QStringList names;
    for (; !rows->eof(); rows->moveNext())
        names << rows->value(0).toString();
    return names;
}
