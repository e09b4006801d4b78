// fails with: (KindKey.* is private|private constructor of class .Database::KindKey.)
#include "platform/db/Database.h"

// A field's kind loosened beside its table's declaration: a window that
// would take any birthday.
void anyBirthday(Database &db)
{
    db.setKind({}, QStringLiteral("Kids"), FieldDef{.name = QStringLiteral("Birthday")});
}
