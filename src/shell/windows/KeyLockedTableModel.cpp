/*
 * A table model that stores each edit as soon as a field changes, with its rows loaded on
 * construction. Column 0 is read-only. addRow inserts a row without a key and reads the table
 * again.
 */
#include "shell/windows/KeyLockedTableModel.h"

#include <QSqlRecord>

KeyLockedTableModel::KeyLockedTableModel(QObject *parent, const QSqlDatabase &db, const QString &table)
    : QSqlTableModel(parent, db)
{
    setTable(table);
    setEditStrategy(QSqlTableModel::OnFieldChange);
    select();
}

Qt::ItemFlags KeyLockedTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QSqlTableModel::flags(index);
    if (index.column() == 0)
        result &= ~Qt::ItemIsEditable;
    return result;
}

QModelIndex KeyLockedTableModel::addRow(int column)
{
    QSqlRecord row = record();
    row.setGenerated(0, false); // the engine gives the key
    row.setValue(column, QString());
    if (!insertRecord(-1, row) || !submitAll()) {
        revertAll();
        return {};
    }
    select();
    // select loads rows in batches; fetching them all makes rowCount() - 1 the last row of the
    // table.
    while (canFetchMore())
        fetchMore();
    return index(rowCount() - 1, column);
}
