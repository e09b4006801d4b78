#pragma once

#include "WalkStep.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemView;
class QLineEdit;
class QWidget;

// What a step met before its action ran, for the checks after it.
struct MoveSeen
{
    bool typed = false;
    QPointer<QLineEdit> box;          // the box or the cell's editor typed into
    QPointer<QAbstractItemView> grid; // the grid, for a cell
    QPersistentModelIndex cell;
    QString before;                   // the box's text before the typing
    QString shows;                    // and after it, before the action
    bool good = false;                // the box's own kind takes what it shows
    QString storedBefore;             // what the box's store action last stored, for a box that has one
    bool storeBox = false;            // Return in the box stores a value typed
};

// Runs one step in the window as the user does: the value typed key by key
// (or pasted, or a line chosen), then the action by its way. draw gives the
// text for the box a step opens when the step is being made (its text empty
// until then).
class MoveRunner
{
public:
    using Draw = std::function<QString(QLineEdit &)>;

    // False when the step's control or action is not there (now off or
    // gone): nothing was done.
    static bool run(QWidget &window, Move &move, MoveSeen &seen, const Draw &draw = {});

private:
    static bool type(QWidget &window, Move &move, MoveSeen &seen, const Draw &draw);
    static QLineEdit *openBox(QWidget &control, const Move &move, MoveSeen &seen);
    static bool choose(QWidget &control, const Move &move);
    static bool act(QWidget &window, const Move &move, QWidget *typedInto);
    static bool clickOrKey(QWidget &window, QWidget &control, const QString &caption, Way way);
};
