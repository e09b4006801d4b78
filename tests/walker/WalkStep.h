#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// How a value comes into a box or a cell.
enum class Input {
    None,    // nothing typed: the action alone
    Whole,   // all of the box chosen and typed over, key by key
    Paste,   // pasted over all of it (tabs and line breaks come in)
    Correct, // End, so many Backspaces, then the text typed: a digit corrected
    Choose,  // a line of a list or a combo box chosen by a click
};

// How the action runs, as the user (or an accessibility client) starts it.
enum class Way {
    Click,     // a mouse click on the button, the menu item or the tab
    AccessKey, // Alt and the underlined letter of its caption
    Shortcut,  // its key sequence where the focus is
    Return,    // Return in the box or cell typed into
    Tab,       // a click on another tab of a tab bar
    Trigger,   // QAction::trigger() or QAbstractButton::click(): a call
};

// One step in an open window: a value typed into a control (a box, a grid's
// cell, a list) and an action run. Controls and actions are named by their
// object names, or "<class>#<n>" for an unnamed one (the n-th of its class in
// the window), so a step replays on a new run of the same club.
struct Move
{
    QString control;      // the box, grid or list; empty with Input::None
    int row = -1;         // the grid's cell or the list's line
    int column = -1;
    Input input = Input::None;
    QString text;         // typed, pasted or put after the Backspaces
    int erase = 0;        // Input::Correct: the Backspaces
    Way way = Way::Return;
    QString action;       // "button:<name>", "action:<name>", "tab:<bar>:<i>", or empty for Return alone
    quint32 answers = 0;  // the seed of the answers to its questions and file dialogs
};

// A window opened by one of the main window's commands, and the steps taken
// in it before it is closed unkept.
struct Visit
{
    QString command; // the command's name in the command table
    QList<Move> moves;
};

using Walk = QList<Visit>;

// The walk as C++ that builds it, to be pasted into a test.
QString walkAsCode(const Walk &walk);
// One step in words, for a fault's report.
QString moveInWords(const Move &move);
