#pragma once

#include "WaysOut.h"

#include <QStringList>

#include <vector>

class QWidget;
class ScriptedUi;

namespace UnsavedWalk {

// Every action of the window started as the user starts it while a cell
// holds a text its column refuses: the refusal is said in words naming the
// text, or the user is asked about the window's work; the action does not
// run, and the cell is open again holding the text.
QStringList actionsRunPastARefusedCell(QWidget &window, ScriptedUi &ui, const std::vector<WayOut> &ways);

} // namespace UnsavedWalk
