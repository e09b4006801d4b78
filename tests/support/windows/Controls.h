#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

// A control a test asked for by name is not in the window.
class MissingControl : public std::runtime_error
{
public:
    explicit MissingControl(const char *name) : std::runtime_error(std::string("no control named ") + name) {}
};

// The control of that name and type in window. A missing one throws
// MissingControl, which fails the running test (GoogleTest reports the
// exception) instead of crashing the suite on a null pointer.
template <typename Control>
Control *control(const QObject &window, const char *name)
{
    Control *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        throw MissingControl(name);
    return found;
}
