#pragma once

#include <functional>

// Runs work as the delivery of an event, through the application's edge, as
// a click or a key does in the program: a failure escaping it is reported
// ("Could not <what>: <reason>") and the test goes on. For a test that
// presses a button by calling click() or runs a command by its id, which no
// event carries.
void atTheEdge(const std::function<void()> &work);
