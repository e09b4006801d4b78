#include "shell/windows/ColumnList.h"

#include "platform/GuardedSlot.h"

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
    const auto fit = GuardedSlot(QStringLiteral("lay out the list"), [this] { fitColumns(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, fit);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, fit);
    connect(model(), &QAbstractItemModel::modelReset, this, fit);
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
