// refused: QVariant::toFloat\(
// checked as: corvalin_meets_windows
#include "platform/db/Recordset.h"

float snippetStandardTime(const Recordset &rows)
{
    return rows.value(3).toFloat();
}
