#pragma once

#include "support/windows/GrowthCheck.h"

#include <QStringList>

class QWidget;

// The push buttons shown at once in the form that have no access key, or
// whose key another shown push button also uses, each
// as "caption: why"; empty when every button is reached by its own key. A
// dialog's default and escape buttons keep Return and Escape as their keys,
// and a caption of fewer than two letters needs none.
QStringList accessKeyFaults(QWidget &form);

// The same, where only a button the form made its default itself needs no
// key: a dialog shown without a default makes its first button the default,
// and the button with the focus is default while it has it, and neither
// tells that Return is that button's key.
QStringList accessKeyFaultsOwnDefault(QWidget &form);

// The same of a window already shown, each page of its tabs in turn.
QStringList accessKeyFaultsShown(QWidget &form);

// The access key faults of each window in turn, each led by the window's name.
QStringList accessKeyFaults(const std::vector<GrowingWindow> &windows);
