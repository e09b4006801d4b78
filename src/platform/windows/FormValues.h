#pragma once

#include <QStringList>

#include <optional>

class QWidget;

// What a form's controls hold, as a list to compare: every box's text, every
// check or option button's state, every combo box's text and every list's
// current line, in the order the controls were made. A window that keeps the
// values it loaded or saved sees typed work as a difference from them.
class FormValues
{
public:
    static QStringList of(const QWidget &form);
    // One control's value as of() lists it; nothing for a control that holds
    // none (a label, a plain button, a combo box's own line).
    static std::optional<QString> valueOf(const QWidget &control);
};
