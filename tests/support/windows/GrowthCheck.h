#pragma once

#include <QStringList>

class QWidget;

// Shows the form, grows it by (300, 200) pixels and says what went wrong,
// each as one line: a smallest size other than the designed one, a named grid
// or list that did not grow both ways, two controls that overlap (or one that
// runs past its parent's edge) grown but not at the designed size. Empty when
// the form grew well. With CORVALIN_SCREENSHOTS set, keeps a picture of the
// grown form (its name followed by "_grown").
QStringList growthFaults(QWidget &form, const QStringList &grids);
