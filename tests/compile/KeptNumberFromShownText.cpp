// fails with: non-.*constexpr.* function .*roleBelowUserRoleHoldsShownText
// compiled as: corvalin_platform_windows
// A window reading the text a view shows as if it were the number kept beside it.
#include "platform/windows/KeptNumber.h"

#include <QModelIndex>

qint32 shownDistance(const QModelIndex &cell)
{
    return KeptNumber::of(cell, Qt::DisplayRole);
}
