#pragma once

#include <QStringList>

class QWidget;

// The one-line captions (labels, check boxes, option buttons) of a shown
// form that are cut off, run under the control to their right or past their
// parent's edge, or sit on a frame's caption or lines, each as
// "caption: why"; empty when every caption shows whole.
QStringList cutCaptions(const QWidget &form);

// With CORVALIN_SCREENSHOTS naming a folder, saves a picture of the shown
// form there (named after the form), for looking at it under Xvfb.
void keepScreenshot(QWidget &form);
