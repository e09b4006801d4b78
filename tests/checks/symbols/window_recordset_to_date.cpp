// refused: QVariant::toDate\(
// checked as: corvalin_shell
// A stored date converted in a window rather than read by the database layer.
#include "platform/db/Recordset.h"

QDate snippetBirthday(const Recordset &rows)
{
    return rows.value(QStringLiteral("Birthday")).toDate();
}
