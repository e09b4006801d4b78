#include "support/windows/ListClicks.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTest>

void clickLine(QAbstractItemView *view, const QModelIndex &index)
{
    // A window never shown has not been laid out: its lists may be a few
    // pixels high, too small to click a line of.
    if (!view->isVisible())
        view->resize(view->width() < 300 ? 300 : view->width(), view->height() < 300 ? 300 : view->height());
    if (!view->viewport()->rect().contains(view->visualRect(index).center()))
        view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

void clickLine(QListWidget *list, int row)
{
    clickLine(list, list->model()->index(row, 0));
}

void clickLine(QListWidgetItem *item)
{
    clickLine(item->listWidget(), item->listWidget()->row(item));
}
