/*
 * Returns the first visible line edit among the grid viewport's children, or null.
 */
#include "support/windows/OpenCell.h"

#include <QAbstractItemView>
#include <QLineEdit>

QLineEdit *openCellBox(const QAbstractItemView &grid)
{
    for (QLineEdit *box : grid.viewport()->findChildren<QLineEdit *>())
        if (box->isVisible())
            return box;
    return nullptr;
}
