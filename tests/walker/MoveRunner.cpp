/*
 * Carries out a Move made elsewhere: run types or chooses first, then acts, and returns false at
 * the first part that cannot be done. Typing opens the box, by clicking a line edit or opening a
 * grid cell, and draws the text unless the move corrects. It records in MoveSeen the box, its text
 * before and after, and any store action's text, then sends the keys. Acting presses Return,
 * clicks or keys a button, triggers an action or selects a tab.
 */
#include "MoveRunner.h"

#include "WalkValues.h"
#include "WindowControls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "foundation/windows/TypedStoreAction.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {

// The store action of the box, if the window has one that stores from it.
const TypedStoreAction *storeOf(QWidget &window, const QLineEdit &box)
{
    // The store action is matched by being a direct child of the box; the first one found wins.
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
    // Return goes to the box typed into, when there was one.
    return held && act(*held, move, seen.box);
}

QLineEdit *MoveRunner::openBox(QWidget &control, const Move &move, MoveSeen &seen)
{
    // A click or what it settles may delete the box or the grid (an editor
    // already closing, a window closed by what the click ran).
    if (auto *lineEdit = qobject_cast<QLineEdit *>(&control)) {
        const QPointer<QLineEdit> box(lineEdit);
        // The click lands two pixels in from the box's left edge, at mid height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        settle();
        // A box that vanished, hid or was disabled by the click counts as not opened.
        return box && box->isVisible() && box->isEnabled() ? box.data() : nullptr;
    }
    const QPointer<QAbstractItemView> grid(qobject_cast<QAbstractItemView *>(&control));
    if (!grid || !grid->model())
        return nullptr;
    const QModelIndex cell = grid->model()->index(move.row, move.column, grid->rootIndex());
    if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
        return nullptr;
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // Leaving a cell runs what the grid queued; a cell refused there holds
    // the user in it, and the step's cell did not open.
    settle();
    if (!grid)
        return nullptr;
    QLineEdit *box = openCellBox(*grid);
    // If the grid moved its current cell elsewhere, the open box is not this step's cell.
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
    const QPointer<QLineEdit> box(openBox(*control, move, seen));
    if (!box)
        return false;
    // A correction types the digits it was made with.
    if (draw && move.input != Input::Correct)
        move.text = draw(*box);
    seen.box = box;
    seen.before = box->text();
    // For a box with a store action, the text stored before typing is kept beside the box's own
    // text.
    if (const TypedStoreAction *store = storeOf(window, *box)) {
        seen.storeBox = true;
        seen.storedBefore = store->storedText();
    }
    switch (move.input) {
    case Input::Paste:
        pasteInto(*box, move.text);
        break;
    case Input::Correct:
        // Goes to the end, erases move.erase characters and types the digits as plain key clicks.
        // Example: "1234" with erase 2 and text "7" becomes "127", unless a validator refuses a
        // key.
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < move.erase; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, move.text);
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
    if (auto *combo = qobject_cast<QComboBox *>(&control)) {
        // A row past the list is refused; otherwise Home, then one Down per row, lands on it.
        // Example: row 3 is Home and three Downs.
        if (move.row >= combo->count())
            return false;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < move.row; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        return true;
    }
    auto *view = qobject_cast<QAbstractItemView *>(&control);
    if (!view || !view->model())
        return false;
    // A negative column is taken as 0.
    const QModelIndex line = view->model()->index(move.row, qMax(0, move.column), view->rootIndex());
    if (!line.isValid())
        return false;
    clickLine(view, line);
    return true;
}

bool MoveRunner::clickOrKey(QWidget &window, QWidget &control, const QString &caption, Way way)
{
    if (way == Way::AccessKey) {
        const QChar key = WindowControls::accessKey(caption);
        // A key of the keyboard's letters and digits: testlib has no other.
        if (key.isNull() || key.unicode() > 0x7f || !key.isLetterOrNumber())
            return false;
        // Alt+key goes to the focused widget when it is in this window, otherwise to the window
        // itself.
        QWidget *focus = QApplication::focusWidget() && QApplication::focusWidget()->window() == &window ? QApplication::focusWidget() : &window;
        QTest::keyClick(focus, key.toLatin1(), Qt::AltModifier);
        return true;
    }
    // Any other way is a mouse click at the control's centre.
    QTest::mouseClick(&control, Qt::LeftButton);
    return true;
}

bool MoveRunner::act(QWidget &window, const Move &move, QWidget *typedInto)
{
    if (move.way == Way::Return) {
        QWidget *at = typedInto ? typedInto : QApplication::focusWidget();
        // Return is refused when there is no target or it belongs to another window.
        if (!at || at->window() != &window)
            return false;
        QTest::keyClick(at, Qt::Key_Return);
        return true;
    }
    // The action reads kind:name, with a third field holding a tab's index. Example: "tab:pages:2"
    // gives kind tab, name pages and index 2.
    const QString kind = move.action.section(u':', 0, 0);
    const QString name = move.action.section(u':', 1, 1);
    if (kind == QLatin1String("button")) {
        QAbstractButton *button = WindowControls::button(window, name);
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        if (move.way == Way::Trigger) {
            button->click();
            return true;
        }
        return clickOrKey(window, *button, button->text(), move.way);
    }
    if (kind == QLatin1String("action")) {
        QAction *action = WindowControls::action(window, name);
        if (!action || !action->isEnabled())
            return false;
        // An action without a shortcut is triggered directly, even when Shortcut was drawn.
        if (move.way == Way::Shortcut && !action->shortcut().isEmpty()) {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keySequence(focus, action->shortcut());
        } else
            action->trigger();
        return true;
    }
    if (kind == QLatin1String("tab")) {
        QTabBar *bar = WindowControls::tabBar(window, name);
        const int index = move.action.section(u':', 2, 2).toInt();
        if (!bar || !bar->isVisible() || index >= bar->count())
            return false;
        if (move.way == Way::AccessKey)
            return clickOrKey(window, *bar, bar->tabText(index), move.way);
        // Any way but an access key clicks the tab's centre, so Tab and Click both end here.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return true;
    }
    return false;
}
