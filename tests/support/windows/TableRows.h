#pragma once

#include <QStringList>
#include <QTableWidget>

// Each row of the table as its cells' texts joined by "|".
inline QStringList tableRows(const QTableWidget &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << (table.item(row, column) != nullptr ? table.item(row, column)->text() : QString());
        rows << cells.join(u'|');
    }
    return rows;
}
