#pragma once

#include <QStringList>

class QWidget;

// What a form's controls hold, as a list to compare: every box's text, every
// check or option button's state, every combo box's text and every list's
// current line, in the order the controls were made. A window that keeps the
// values it loaded or saved sees typed work as a difference from them.
class FormValues
{
public:
    static QStringList of(const QWidget &form);
};
