#pragma once

#include <QString>
#include <QStringList>

class ScriptedUi;
class UnsavedWork;

// Tries a window's own ways out on the work it holds: Esc, the close box and
// each button named (by object name). Each must ask `question` once, default
// No, and No must keep the window shown and its work. The window is shown
// first and stays shown; the faults come back named by the way.
QStringList ownWayOutFaults(UnsavedWork &window, ScriptedUi &ui, const QString &question, const QStringList &buttons = {});
