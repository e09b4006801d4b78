#pragma once

#include "foundation/FormGeometry.h"

#include <QLatin1String>

// A control of a roster form, named as the form names it (tests find it by
// that name) and placed in twips.
template <typename Widget>
Widget *namedControl(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    FormGeometry::place(widget, left, top, width, height);
    return widget;
}
