#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;
class QWidget;
class ScriptedUi;

namespace UnsavedWalk {

// The first cell of a grid that opens a box to type in, with the box open.
QLineEdit *openFirstEditableCell(QAbstractItemView &view);

// A cell that shows the value typed in its stored form (an amount "7" shown
// as "7.00") kept what was typed.
bool cellShowsTyped(const QString &shown, const QString &typed);

// The window closed by its close box with a cell still being typed: the
// cell is stored, refused in words, or the close asks and No keeps it.
QStringList cellDroppedAtClose(QWidget &window, ScriptedUi &ui);

// Each button of the window pressed while a cell is still being typed
// leaves the cell open, or taken: never dropped unsaid.
QStringList cellDroppedByAButton(QWidget &window, ScriptedUi &ui);

// The grid has a cell of its first row to type into.
bool typedInto(const QAbstractItemView &view);

// The page of every tab widget a grid lies on is shown.
void showPageOf(QWidget &view);

} // namespace UnsavedWalk
