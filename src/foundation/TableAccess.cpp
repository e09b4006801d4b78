#include "foundation/TableAccess.h"

#include "foundation/Required.h"
#include "platform/db/Recordset.h"

Database &givenDatabase(Database *db)
{
    return required(db, "no database was given");
}

Recordset &openedRecordset(const std::unique_ptr<Recordset> &recordset)
{
    return required(recordset.get(), "the table is not open");
}
