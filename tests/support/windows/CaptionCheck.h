#pragma once

#include <QStringList>

class QWidget;

// The one-line captions (labels, check boxes, option buttons) of a shown
// form that are cut off or run under the control to their right, each as
// "caption: why"; empty when every caption shows whole.
QStringList cutCaptions(const QWidget &form);

// With CORVALIN_SCREENSHOTS naming a folder, saves a picture of the shown
// form there (named after the form), for looking at it under Xvfb.
void keepScreenshot(QWidget &form);
