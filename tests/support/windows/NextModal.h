#pragma once

#include <QStringList>

#include <functional>

class QWidget;

// Runs the steps on the next modal window once it is open (a test starts it
// just before the call that opens the window), records its title in titles
// when given, and closes the window afterwards when the steps did not.
void whenModalOpens(const std::function<void(QWidget &)> &steps, QStringList *titles = nullptr);
// Records the next modal window's title and closes it.
void closeNextModal(QStringList &titles);
