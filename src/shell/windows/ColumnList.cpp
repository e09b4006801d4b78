#include "shell/windows/ColumnList.h"

#include <QFontMetrics>

#include <algorithm>

ColumnList::ColumnList(int columns, QWidget *parent)
    : QListWidget(parent), m_columns(columns)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // The columns in use change with the number of entries.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ColumnList::fitColumns);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ColumnList::fitColumns);
    connect(model(), &QAbstractItemModel::modelReset, this, &ColumnList::fitColumns);
    fitColumns();
}

ColumnList::~ColumnList()
{
    // The model goes after this object and says so while it goes.
    disconnect(model(), nullptr, this, nullptr);
}

void ColumnList::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    QListWidget::resizeEvent(event);
}

// Entries share the width among the columns they fill: a few entries in one
// column get the whole list, so a long name is not cut beside empty columns.
void ColumnList::fitColumns()
{
    const int rowHeight = fontMetrics().height() + 2;
    const int rows = qMax(1, viewport()->height() / rowHeight);
    const int used = std::clamp((count() + rows - 1) / rows, 1, m_columns);
    const int width = qMax(40, viewport()->width() / used);
    setGridSize(QSize(width, rowHeight));
}
