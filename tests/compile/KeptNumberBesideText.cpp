// compiles: the numbers kept at Qt::UserRole and above, beside the text a view shows.
// compiled as: corvalin_platform_windows
#include "platform/windows/KeptNumber.h"

#include <QComboBox>
#include <QModelIndex>
#include <QTableWidgetItem>

constexpr int RowKeyRole = Qt::UserRole + 1;

qint32 keptKeys(const QModelIndex &cell, const QTableWidgetItem *item, const QComboBox &box)
{
    return KeptNumber::of(cell) + KeptNumber::of(item, RowKeyRole) + KeptNumber::current(box, Qt::UserRole);
}
