#pragma once

#include "foundation/CellReader.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

// The one way a typed grid cell reaches its model: the column declares its
// kind, and the text typed, however the cell is left (Return, Tab, a click
// elsewhere, the window closing), is read by CellReader. A refused text is
// said in words naming it and never reaches the model; the cell opens again
// holding it, to be corrected or dropped with Esc, as in every spreadsheet.
class CellKindDelegate : public QStyledItemDelegate
{
public:
    // Declares the column's kind on the grid (again: the kind changes).
    static void declare(QAbstractItemView &view, int column, const CellColumn &kind);

    // A grid whose column's editor is its own sets this kind of delegate.
    CellKindDelegate(QAbstractItemView &view, const CellColumn &kind);

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    // A rule of the column's own beyond its kind (a field's length known only
    // to its table), held as the kind is: refused in the cell, which reopens.
    // Empty when the text read is taken.
    virtual QString columnRefusal(const QModelIndex &index, const QString &read) const;

private:
    // Opens the cell again, once the grid has closed its editor, with the text.
    void reopen(const QModelIndex &index, const QString &typed) const;

    QAbstractItemView &m_view;
    CellColumn m_kind;
};
