// refused: QVariant::toInt\(
// checked as: corvalin_roster_windows
// A stored value converted in a window rather than read by the database layer.
#include "platform/db/Recordset.h"

int snippetFamilyOf(const Recordset &rows)
{
    return rows.value(QStringLiteral("Parentkey")).toInt();
}
