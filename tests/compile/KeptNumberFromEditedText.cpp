// fails with: non-.*constexpr.* function .*roleBelowUserRoleHoldsShownText
// compiled as: corvalin_platform_windows
// A window reading the text a line is edited in as though it were the number kept beside it.
#include "platform/windows/KeptNumber.h"

#include <QListWidgetItem>

qint32 typedKey(const QListWidgetItem *line)
{
    return KeptNumber::of(line, Qt::EditRole);
}
