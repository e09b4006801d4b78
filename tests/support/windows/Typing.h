#pragma once

#include <QString>

class QAbstractItemView;
class QLineEdit;
class QModelIndex;
class QWidget;

// Types text into the box key by key, as a volunteer does over what the box
// held: all of it chosen (Ctrl+A) and typed over, or erased when text is
// empty. A validator's or a mask's say on each key stands.
void typeInto(QLineEdit &box, const QString &text);

// Types text key by key where the cursor stands, each character as its
// key (one a keyboard has no key for as an input method gives it); the keys
// stop when the widget goes.
void typeKeys(QWidget &widget, const QString &text);

// Pastes text over what the box held, as a volunteer pastes from a mail or
// a spreadsheet: the text on the clipboard, all of the box chosen (Ctrl+A),
// then Ctrl+V. Line breaks and tabs come in as pasted.
void pasteInto(QLineEdit &box, const QString &text);

// Opens the cell's editor as a double click does (the cell made current),
// types text over what it held key by key and takes it with Return, then
// settles: the grid commits an editor's text through a queued call. A cell
// that opens no box to type into fails the test.
void typeIntoCell(QAbstractItemView &grid, const QModelIndex &cell, const QString &text);
void typeIntoCell(QAbstractItemView &grid, int row, int column, const QString &text);
