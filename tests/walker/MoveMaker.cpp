#include "MoveMaker.h"

#include "WalkValues.h"
#include "TableCommands.h"
#include "WindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int RowsTried = 8;

// The cells of the first rows a user can type into.
QList<QModelIndex> editableCells(const QAbstractItemView &view)
{
    QList<QModelIndex> cells;
    const QAbstractItemModel *model = view.model();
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
    if (auto *tick = qobject_cast<QAbstractButton *>(control)) {
        move.input = Input::Choose;
        return tick->isCheckable();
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
    // Now and then a value is left as it stands, for the next step to leave.
    if (move.input != Input::None && roll(100) < 10) {
        move.way = Way::None;
        return;
    }
    const QList<TableCommands::Command> commands = TableCommands::reachable(window, m_skipped);
    if (commands.isEmpty() || (typing && roll(100) < 40)) {
        move.way = Way::Return;
        return;
    }
    // A tab is one of many commands, yet the user goes to it often.
    QList<TableCommands::Command> tabs;
    for (const TableCommands::Command &command : commands) {
        if (command.name.startsWith(QLatin1String("tab:")))
            tabs << command;
    }
    const QList<TableCommands::Command> &from = !tabs.isEmpty() && roll(100) < 30 ? tabs : commands;
    const TableCommands::Command &command = from.at(roll(int(from.size())));
    move.action = command.name;
    move.way = command.ways.at(roll(int(command.ways.size())));
}

void MoveMaker::ran(const Move &move)
{
    const bool box = (move.input == Input::Whole || move.input == Input::Correct || move.input == Input::Paste) && move.row < 0;
    m_lastBox = box ? move.control : QString();
}
