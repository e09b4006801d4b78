#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

// What a walk finds in a window to type into, each under a name that finds
// it again on a new run: its object name, or "<class>#<n>", the n-th unnamed
// control of its class in the window.
namespace WindowControls {

// The boxes, grids, lists, combo boxes, check boxes and radio buttons the
// user can reach now (shown, on, typed into: no read-only box, no grid's own
// cell editor).
QList<QWidget *> inputs(QWidget &window);

QString nameOf(QWidget &window, QObject &control);
QWidget *input(QWidget &window, const QString &name);

} // namespace WindowControls
