#include "support/windows/ActionWays.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// The key of a text's access key (the letter after its single &).
Qt::Key mnemonicKey(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? Qt::Key_unknown : Qt::Key(mnemonic[0].key());
}

QMenu *menuOf(const QAction &item)
{
    for (QObject *at : item.associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(at))
            return menu;
    }
    return nullptr;
}

// Opens the menu holding the item as the volunteer does: the menu bar's title
// clicked, then each submenu's line; the menu the item stands in is returned
// open.
QMenu *openMenuByClicks(QMenu &menu)
{
    for (QObject *at : menu.menuAction()->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(at)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
            QTest::qWait(0);
            return &menu;
        }
        if (auto *outer = qobject_cast<QMenu *>(at); outer && outer != &menu) {
            openMenuByClicks(*outer);
            QTest::mouseClick(outer, Qt::LeftButton, {}, outer->actionGeometry(menu.menuAction()).center());
            QTest::qWait(0);
            return &menu;
        }
    }
    // A menu of no bar (a button's or a grid's own): shown where it stands.
    menu.popup(menu.parentWidget() ? menu.parentWidget()->mapToGlobal(QPoint()) : QPoint());
    QTest::qWait(0);
    return &menu;
}

void runItem(QAction &item, WindowAction::Way way)
{
    using Way = WindowAction::Way;
    if (way == Way::Trigger) {
        item.trigger();
        return;
    }
    if (way == Way::Shortcut) {
        QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        // The shortcut of one control alone: the control is tabbed to first,
        // which leaves the cell as any move of the focus does.
        if (item.shortcutContext() == Qt::WidgetShortcut || item.shortcutContext() == Qt::WidgetWithChildrenShortcut) {
            for (QObject *object : item.associatedObjects()) {
                auto *control = qobject_cast<QWidget *>(object);
                if (control && !qobject_cast<QMenu *>(control) && control->isVisible()) {
                    control->setFocus(Qt::TabFocusReason);
                    at = control;
                }
            }
        }
        ASSERT_NE(at, nullptr) << "no window has the focus for the shortcut";
        QTest::keySequence(at, item.shortcut());
        return;
    }
    QMenu *menu = menuOf(item);
    if (!menu) {
        // A toolbar's button.
        for (QObject *at : item.associatedObjects()) {
            if (auto *bar = qobject_cast<QToolBar *>(at)) {
                QWidget *button = bar->widgetForAction(&item);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "the item stands in no menu and no toolbar";
    }
    openMenuByClicks(*menu);
    ASSERT_TRUE(menu->isVisible()) << "the menu did not open: " << menu->title().toStdString();
    switch (way) {
    case Way::Click:
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item).center());
        break;
    case Way::AccessKey:
        QTest::keyClick(menu, mnemonicKey(item.text()));
        break;
    case Way::Return:
        menu->setActiveAction(&item);
        QTest::keyClick(menu, Qt::Key_Return);
        break;
    default:
        break;
    }
}

void runButton(QAbstractButton &button, WindowAction::Way way)
{
    using Way = WindowAction::Way;
    switch (way) {
    case Way::Click:
        QTest::mouseClick(&button, Qt::LeftButton);
        break;
    case Way::AccessKey: {
        // The key shows the button pressed a moment before it clicks.
        QTest::keyClick(button.window(), mnemonicKey(button.text()), Qt::AltModifier);
        const QPointer<QAbstractButton> held(&button);
        EXPECT_TRUE(QTest::qWaitFor([held] { return !held || !held->isDown(); })) << "the button stays pressed";
        break;
    }
    case Way::Shortcut:
        QTest::keySequence(button.window(), button.shortcut());
        break;
    case Way::Return:
        // Tabbed to, as a volunteer does: the focus leaves the cell.
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Return);
        break;
    case Way::Trigger:
        button.click();
        break;
    default:
        FAIL() << "a button does not run by " << wayName(way).toStdString();
    }
}

void runTab(QTabWidget &tabs, int tab, WindowAction::Way way)
{
    using Way = WindowAction::Way;
    switch (way) {
    case Way::Click:
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center());
        break;
    case Way::AccessKey:
        QTest::keyClick(tabs.window(), mnemonicKey(tabs.tabText(tab)), Qt::AltModifier);
        break;
    default:
        tabs.setCurrentIndex(tab);
        break;
    }
}

// The line a choice moves to: the next one, or the one before the last.
int otherLine(int current, int count)
{
    return current + 1 < count ? current + 1 : std::max(current - 1, 0);
}

// A list's or grid's choice: a line clicked, the arrow key towards it, or
// made current by a call (as an accessibility client selects a line).
void runView(QAbstractItemView &view, WindowAction::Way way)
{
    using Way = WindowAction::Way;
    const QModelIndex current = view.currentIndex();
    const int count = view.model()->rowCount(view.rootIndex());
    ASSERT_GT(count, 0) << "the list has no line to choose";
    const int to = otherLine(current.isValid() ? current.row() : -1, count);
    const QModelIndex line = view.model()->index(to, current.isValid() ? current.column() : 0, view.rootIndex());
    switch (way) {
    case Way::Click:
        view.scrollTo(line);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(line).center());
        break;
    case Way::Arrows:
        // Tabbed to, as a volunteer does: the focus leaves the cell.
        view.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&view, current.isValid() && to < current.row() ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Way::Trigger:
        view.selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        break;
    default:
        FAIL() << "a list does not run by " << wayName(way).toStdString();
    }
}

// A combo box's choice: by the mouse from its list, by an arrow key, by the
// first letter of the entry typed, or by a call.
void runCombo(QComboBox &combo, WindowAction::Way way)
{
    using Way = WindowAction::Way;
    ASSERT_GT(combo.count(), 0) << "the combo box has no entry to choose";
    const int to = otherLine(combo.currentIndex(), combo.count());
    switch (way) {
    case Way::Click: {
        QTest::mouseClick(&combo, Qt::LeftButton);
        QAbstractItemView *list = combo.view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); })) << "the combo box's list did not open";
        const QModelIndex entry = list->model()->index(to, combo.modelColumn(), list->rootIndex());
        list->scrollTo(entry);
        // The list just opened takes no click for a moment (it would take
        // the release of the click that opened it): clicked until it closes.
        EXPECT_TRUE(QTest::qWaitFor([list, entry] {
            if (list->isVisible()) {
                QTest::mouseMove(list->viewport(), list->visualRect(entry).center());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
            }
            return !list->isVisible();
        })) << "the combo box's list took no click";
        break;
    }
    case Way::Arrows:
        combo.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&combo, to < combo.currentIndex() ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Way::Typing:
        combo.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&combo, combo.itemText(to).left(1));
        break;
    case Way::Trigger:
        combo.setCurrentIndex(to);
        break;
    default:
        FAIL() << "a combo box does not run by " << wayName(way).toStdString();
    }
}

// A timer's tick, as it comes: started if it stands.
void runTimer(QTimer &timer)
{
    QSignalSpy ticks(&timer, &QTimer::timeout);
    if (!timer.isActive())
        timer.start();
    EXPECT_TRUE(ticks.wait(timer.interval() + 5000)) << "the timer did not tick";
}

void runShortcut(QShortcut &shortcut)
{
    QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr) << "no window has the focus for the shortcut";
    QTest::keySequence(at, shortcut.key());
}

} // namespace

void runBy(WindowAction &command, WindowAction::Way way)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&command.source()))
        runButton(*button, way);
    else if (auto *item = qobject_cast<QAction *>(&command.source()))
        runItem(*item, way);
    else if (auto *tabs = qobject_cast<QTabWidget *>(&command.source()))
        runTab(*tabs, command.tab(), way);
    else if (auto *combo = qobject_cast<QComboBox *>(&command.source()))
        runCombo(*combo, way);
    else if (auto *view = qobject_cast<QAbstractItemView *>(&command.source()))
        runView(*view, way);
    else if (auto *timer = qobject_cast<QTimer *>(&command.source()))
        runTimer(*timer);
    else if (auto *shortcut = qobject_cast<QShortcut *>(&command.source()))
        runShortcut(*shortcut);
    else
        FAIL() << "a command of no known kind: " << command.caption().toStdString();
}

QString wayName(WindowAction::Way way)
{
    return QString::fromLatin1(QMetaEnum::fromType<WindowAction::Way>().valueToKey(static_cast<int>(way)));
}
