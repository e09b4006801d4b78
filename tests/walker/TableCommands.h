#pragma once

#include "WalkStep.h"

#include "platform/windows/WindowAction.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The commands a walk runs, taken from the window's own table
// (WindowAction::of) with the ways each runs (ways()), so a command a window
// adds is walked the day it is written. Each is named so that it is found
// again on a new run: "button:<name>", "action:<name>" or "tab:<bar>:<i>",
// the control named as WindowControls names it.
namespace TableCommands {

struct Command
{
    QString name;
    QList<Way> ways; // the ways the walker can run it as the window stands
};

// What the walker met in a table and could not run, counted by what it
// was: a way or a kind of command it does not know yet is skipped, never
// failed.
using Skipped = QMap<QString, int>;

// The commands of the window the user can run now (shown, on, a tab not
// already shown), each with its ways the walker knows.
QList<Command> reachable(QWidget &window, Skipped &skipped);
// The command of that name, if the window's table still holds it.
WindowAction *find(QWidget &window, const QString &name);
// The walker's way for a way of the table, none for one it does not know.
std::optional<Way> walkerWay(WindowAction::Way way, const WindowAction &command);
// The table's way for the walker's (a tab click is the tab's Click).
WindowAction::Way tableWay(Way way);
// Runs the command by the way, as a volunteer or an accessibility client
// would; false when it cannot run that way now (nothing was done).
bool run(QWidget &window, const QString &name, Way way);

// Every control of the window that acts (a button to press, a menu item or
// shortcut wired to something, a tab bar) yet is no command of its table:
// a way in that passes no command's taking of the open cell. Each named.
QStringList besideTheTable(QWidget &window);

} // namespace TableCommands
