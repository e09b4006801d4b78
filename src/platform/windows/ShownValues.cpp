/*
 * Stores the value of each control of a form by its address and compares a control against it
 * later; a control not kept counts as changed.
 */
#include "platform/windows/ShownValues.h"

#include "platform/windows/FormValues.h"

#include <QWidget>

void ShownValues::keep(const QWidget &form)
{
    m_values.clear();
    for (const QWidget *control : form.findChildren<QWidget *>())
        if (const std::optional<QString> value = FormValues::valueOf(*control))
            m_values.insert(control, *value);
}

bool ShownValues::changed(const QWidget &control) const
{
    const auto kept = m_values.constFind(&control);
    return kept == m_values.constEnd() || FormValues::valueOf(control) != *kept;
}
