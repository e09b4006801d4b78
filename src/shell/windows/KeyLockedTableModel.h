#pragma once

#include <QSqlTableModel>

// A table bound to a grid whose first column, the key, is shown but never
// typed: the engine numbers new rows. Edits are stored field by field.
class KeyLockedTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    KeyLockedTableModel(QObject *parent, const QSqlDatabase &db, const QString &table);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Adds a row with an empty value in the given column and stores it; the
    // row's index in that column, or an invalid index when the engine refused.
    QModelIndex addRow(int column);
};
