#include "support/windows/ListClicks.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QPointer>
#include <QTest>

void clickLine(QAbstractItemView *view, const QModelIndex &index)
{
    // A window never shown has not been laid out: its lists may be a few
    // pixels high, too small to click a line of.
    if (!view->isVisible())
        view->resize(view->width() < 300 ? 300 : view->width(), view->height() < 300 ? 300 : view->height());
    if (!view->viewport()->rect().contains(view->visualRect(index).center()))
        view->scrollTo(index);
    // The press may run what replaces the list (a line chosen is a command):
    // the release goes only where the list still stands.
    const QPointer<QWidget> viewport(view->viewport());
    const QPoint at = view->visualRect(index).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    if (viewport)
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

void clickLine(QListWidget *list, int row)
{
    clickLine(list, list->model()->index(row, 0));
}

void clickLine(QListWidgetItem *item)
{
    clickLine(item->listWidget(), item->listWidget()->row(item));
}
