#include "MoveRunner.h"

#include "TableCommands.h"
#include "WalkValues.h"
#include "WindowControls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "foundation/windows/TypedStoreAction.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The store action of the box, if the window has one that stores from it.
const TypedStoreAction *storeOf(QWidget &window, const QLineEdit &box)
{
    for (QObject *object : window.findChildren<QObject *>()) {
        if (auto *store = dynamic_cast<const TypedStoreAction *>(object); store && object->parent() == &box)
            return store;
    }
    return nullptr;
}

} // namespace

bool MoveRunner::run(QWidget &window, Move &move, MoveSeen &seen, const Draw &draw)
{
    // Typing can close the window (a line break is a Return).
    const QPointer<QWidget> held(&window);
    if (move.input != Input::None && !type(window, move, seen, draw))
        return false;
    return held && act(*held, move, seen.box);
}

QLineEdit *MoveRunner::openBox(QWidget &control, const Move &move, MoveSeen &seen)
{
    // A click or what it settles may delete the box or the grid (an editor
    // already closing, a window closed by what the click ran).
    if (auto *lineEdit = qobject_cast<QLineEdit *>(&control)) {
        const QPointer<QLineEdit> box(lineEdit);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        settle();
        return box && box->isVisible() && box->isEnabled() ? box.data() : nullptr;
    }
    const QPointer<QAbstractItemView> grid(qobject_cast<QAbstractItemView *>(&control));
    if (!grid || !grid->model())
        return nullptr;
    // Held as the model changes: what the settle runs may reset it.
    const QPersistentModelIndex cell(grid->model()->index(move.row, move.column, grid->rootIndex()));
    if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
        return nullptr;
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // Leaving a cell runs what the grid queued; a cell refused there holds
    // the user in it, and the step's cell did not open.
    settle();
    if (!grid || !cell.isValid())
        return nullptr;
    QLineEdit *box = openCellBox(*grid);
    if (!box || grid->currentIndex() != cell)
        return nullptr;
    seen.grid = grid;
    seen.cell = cell;
    return box;
}

bool MoveRunner::type(QWidget &window, Move &move, MoveSeen &seen, const Draw &draw)
{
    QWidget *control = WindowControls::input(window, move.control);
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    if (move.input == Input::Choose)
        return choose(*control, move);
    // Opening the box settles: what that runs may close the window.
    const QPointer<QWidget> held(&window);
    const QPointer<QLineEdit> box(openBox(*control, move, seen));
    if (!box || !held)
        return false;
    // A correction types the digits it was made with.
    if (draw && move.input != Input::Correct)
        move.text = draw(*box);
    seen.box = box;
    seen.before = box->text();
    if (const TypedStoreAction *store = storeOf(*held, *box)) {
        seen.storeBox = true;
        seen.storedBefore = store->storedText();
    }
    switch (move.input) {
    case Input::Paste:
        pasteInto(*box, move.text);
        break;
    case Input::Correct:
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < move.erase && box; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        if (box)
            typeKeys(*box, move.text);
        break;
    default:
        typeInto(*box, move.text);
    }
    seen.typed = true;
    // A line break typed may have stored and closed the box.
    if (box) {
        seen.shows = box->text();
        seen.good = WalkValues::holdsGoodValue(*box);
    }
    return true;
}

bool MoveRunner::choose(QWidget &control, const Move &move)
{
    if (auto *tick = qobject_cast<QAbstractButton *>(&control)) {
        QTest::mouseClick(tick, Qt::LeftButton);
        return true;
    }
    if (auto *chosen = qobject_cast<QComboBox *>(&control)) {
        if (move.row >= chosen->count())
            return false;
        // A line chosen may replace what the window shows, the combo box
        // with it.
        const QPointer<QComboBox> combo(chosen);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < move.row && combo; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        return true;
    }
    auto *view = qobject_cast<QAbstractItemView *>(&control);
    if (!view || !view->model())
        return false;
    const QModelIndex line = view->model()->index(move.row, qMax(0, move.column), view->rootIndex());
    if (!line.isValid())
        return false;
    clickLine(view, line);
    return true;
}

bool MoveRunner::act(QWidget &window, const Move &move, QWidget *typedInto)
{
    if (move.way == Way::None)
        return true;
    if (move.action.isEmpty()) {
        // Return in the box or cell typed into.
        QWidget *at = typedInto ? typedInto : QApplication::focusWidget();
        if (!at || at->window() != &window)
            return false;
        QTest::keyClick(at, Qt::Key_Return);
        return true;
    }
    return TableCommands::run(window, move.action, move.way);
}
