#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QAction;
class QObject;
class QTabBar;
class QWidget;

// What a walk finds in a window to type into and to run, each under a name
// that finds it again on a new run: its object name, or "<class>#<n>", the
// n-th unnamed control of its class in the window.
namespace WindowControls {

// The boxes, grids, lists and combo boxes the user can reach now (shown,
// on, typed into: no read-only box, no grid's own cell editor).
QList<QWidget *> inputs(QWidget &window);
// The actions the user can start now, each as "button:<name>",
// "action:<name>" or "tab:<bar>:<index>".
QStringList actions(QWidget &window);

QString nameOf(QWidget &window, QObject &control);
QWidget *input(QWidget &window, const QString &name);
QAbstractButton *button(QWidget &window, const QString &name);
QAction *action(QWidget &window, const QString &name);
QTabBar *tabBar(QWidget &window, const QString &name);

// The letter Alt takes to reach a caption ("&Add" gives 'A'); none is 0.
QChar accessKey(const QString &caption);

} // namespace WindowControls
