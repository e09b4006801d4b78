#pragma once

#include "support/windows/GrowthCheck.h"

#include <QStringList>

class QWidget;

// The push buttons shown at once in the form that have no access key, or
// whose key another shown push button also uses, each
// as "caption: why"; empty when every button is reached by its own key. The
// default button the form chose itself keeps Return as its key, "OK",
// "Cancel" and "Close" keep Return and Escape, and a caption of fewer than
// two letters needs none. A dialog shown without a default makes its first
// button the default, and the button with the focus is default while it has
// it; neither tells that Return is that button's key, so neither is spared.
QStringList accessKeyFaults(QWidget &form);

// The same of a window already shown, each page of its tabs in turn. Which
// default the window chose itself can no longer be told apart, so every
// default button is spared.
QStringList accessKeyFaultsShown(QWidget &form);

// The access key faults of each window in turn, each led by the window's name.
QStringList accessKeyFaults(const std::vector<GrowingWindow> &windows);
