#pragma once

#include <QSet>

class QWidget;

// The visible windows of the program, but menus.
QSet<QWidget *> visibleWindows();
