/*
 * Collects the application's visible top-level widgets, leaving out menus, which are top-level
 * while open.
 */
#include "support/windows/VisibleWindows.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMenu *>(top))
            shown.insert(top);
    }
    return shown;
}
