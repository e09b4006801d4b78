/*
 * Draws each step from the shared generator through roll(n), which gives 0 to n-1. make first
 * decides whether to correct the last typed box (35%), otherwise whether to pick an input (80%),
 * then always picks an action. ran and newWindow keep the state that links one step to the next:
 * the last box typed into and the inputs seen at the step before.
 */
#include "MoveMaker.h"

#include "WalkValues.h"
#include "WindowControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Only the first eight rows of a grid are searched for editable cells.
constexpr int RowsTried = 8;

// The cells of the first rows a user can type into.
QList<QModelIndex> editableCells(const QAbstractItemView &view)
{
    QList<QModelIndex> cells;
    const QAbstractItemModel *model = view.model();
    // A view with no model or no edit triggers yields no cells, so choosing falls back to clicking
    // a line.
    if (!model || view.editTriggers() == QAbstractItemView::NoEditTriggers)
        return cells;
    for (int row = 0; row < qMin(RowsTried, model->rowCount(view.rootIndex())); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex cell = model->index(row, column, view.rootIndex());
            if (cell.flags() & Qt::ItemIsEditable)
                cells << cell;
        }
    }
    return cells;
}

} // namespace

Move MoveMaker::make(QWidget &window)
{
    Move move;
    move.answers = quint32(m_random());
    if (!m_lastBox.isEmpty() && roll(100) < 35) {
        move.control = m_lastBox;
        move.input = Input::Correct;
        // Erases 1 to 3 characters. Example: a roll of 57 with right(2) gives "57", and with
        // right(1) gives "7".
        move.erase = 1 + roll(3);
        move.text = QString::number(roll(100)).right(1 + roll(2));
    } else if (roll(100) < 80)
        chooseInput(window, move);
    chooseAction(window, move);
    return move;
}

bool MoveMaker::chooseInput(QWidget &window, Move &move)
{
    QList<QWidget *> inputs = WindowControls::inputs(window);
    QStringList names;
    QList<QWidget *> shownNow;
    for (QWidget *input : inputs) {
        names << WindowControls::nameOf(window, *input);
        // On a window's first step nothing counts as newly shown, since no earlier list exists.
        if (!m_seenInputs.isEmpty() && !m_seenInputs.contains(names.last()))
            shownNow << input;
    }
    m_seenInputs = names;
    if (!shownNow.isEmpty() && roll(100) < 70)
        inputs = shownNow;
    if (inputs.isEmpty())
        return false;
    QWidget *control = inputs.at(roll(int(inputs.size())));
    move.control = WindowControls::nameOf(window, *control);
    if (qobject_cast<QLineEdit *>(control)) {
        move.input = Input::Whole;
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->count() == 0)
            return false;
        move.input = Input::Choose;
        move.row = roll(combo->count());
        return true;
    }
    auto *view = qobject_cast<QAbstractItemView *>(control);
    const QList<QModelIndex> cells = editableCells(*view);
    if (!cells.isEmpty()) {
        const QModelIndex cell = cells.at(roll(int(cells.size())));
        move.input = Input::Whole;
        move.row = cell.row();
        move.column = cell.column();
        return true;
    }
    const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    if (rows == 0)
        return false;
    move.input = Input::Choose;
    // A chosen line is kept within the first 20 rows.
    move.row = roll(qMin(rows, 20));
    return true;
}

QString MoveMaker::draw(Move &move, QLineEdit &box)
{
    const QString text = WalkValues::draw(WalkValues::kindOf(box), m_random);
    // A tab or a line break comes in pasted; a key of it would move on.
    if (move.input == Input::Whole && WalkValues::brokenTexts().contains(text))
        move.input = Input::Paste;
    return text;
}

void MoveMaker::chooseAction(QWidget &window, Move &move)
{
    const bool typing = move.input == Input::Whole || move.input == Input::Correct;
    const QStringList actions = WindowControls::actions(window);
    // With no actions, or 40% of the time after typing, the step ends with Return.
    if (actions.isEmpty() || (typing && roll(100) < 40)) {
        move.way = Way::Return;
        return;
    }
    // A tab is one of many actions, yet the user goes to it often.
    QStringList tabs;
    for (const QString &action : actions) {
        if (action.startsWith(QLatin1String("tab:")))
            tabs << action;
    }
    // When tabs exist, 30% of steps pick among tabs only, which weighs them above their share.
    const QStringList &from = !tabs.isEmpty() && roll(100) < 30 ? tabs : actions;
    move.action = from.at(roll(int(from.size())));
    const int way = roll(100);
    // Buttons are clicked 50%, reached by access key 25% and triggered 25%; actions are triggered
    // or reached by shortcut evenly; anything else is reached by Tab 70% or by access key.
    if (move.action.startsWith(QLatin1String("button:")))
        move.way = way < 50 ? Way::Click : way < 75 ? Way::AccessKey : Way::Trigger;
    else if (move.action.startsWith(QLatin1String("action:")))
        move.way = way < 50 ? Way::Trigger : Way::Shortcut;
    else
        move.way = way < 70 ? Way::Tab : Way::AccessKey;
}

void MoveMaker::ran(const Move &move)
{
    // Only a plain box is remembered for correction; a move with a row of 0 or more (a grid cell),
    // or a choice, clears it.
    const bool box = (move.input == Input::Whole || move.input == Input::Correct || move.input == Input::Paste) && move.row < 0;
    m_lastBox = box ? move.control : QString();
}
