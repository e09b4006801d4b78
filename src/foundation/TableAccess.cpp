#include "foundation/TableAccess.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

Database &givenDatabase(Database *db)
{
    if (!db)
        throw DbError(DbError::ObjectInvalid, QStringLiteral("Object invalid or no longer set: no database was given."));
    return *db;
}

Recordset &openedRecordset(const std::unique_ptr<Recordset> &recordset)
{
    if (!recordset)
        throw DbError(DbError::ObjectInvalid, QStringLiteral("Object invalid or no longer set: the table is not open."));
    return *recordset;
}
