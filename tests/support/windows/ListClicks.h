#pragma once

#include <QModelIndex>

class QAbstractItemView;
class QListWidget;
class QListWidgetItem;

// A mouse click on a line of a list (a cell of a grid, a folder of a tree),
// pressed and released on it as the user does, brought into view first
// when it is not.
void clickLine(QAbstractItemView *view, const QModelIndex &index);
void clickLine(QListWidget *list, int row);
void clickLine(QListWidgetItem *item);
