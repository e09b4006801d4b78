#include "shell/ColumnList.h"

#include <QFontMetrics>

ColumnList::ColumnList(int columns, QWidget *parent)
    : QListWidget(parent), m_columns(columns)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    fitColumns();
}

void ColumnList::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    QListWidget::resizeEvent(event);
}

void ColumnList::fitColumns()
{
    const int width = qMax(40, viewport()->width() / m_columns);
    setGridSize(QSize(width, fontMetrics().height() + 2));
}
