#pragma once

#include <QHash>
#include <QString>

class QWidget;

// What each control of a form showed when its record was shown. An OK that
// writes only the controls that differ leaves every field nobody touched as
// the database holds it, also where another program changed it since.
class ShownValues
{
public:
    // Keeps the value of every control of the form (as FormValues reads it).
    void keep(const QWidget &form);
    // The control shows what the record does not hold (a default shown for
    // an empty field): it counts as changed, so OK stores what it shows.
    void forget(const QWidget &control) { m_values.remove(&control); }
    // True when the control differs from what it showed, or was not kept.
    bool changed(const QWidget &control) const;

private:
    QHash<const QWidget *, QString> m_values;
};
