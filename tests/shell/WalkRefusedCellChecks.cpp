#include "WalkRefusedCellChecks.h"
#include "UnsavedWalk.h"
#include "WalkCellChecks.h"

#include "Ledra6Fixture.h"
#include "WalkRoads.h"
#include "WaysOut.h"
#include "support/windows/ActionWays.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"
#include "support/windows/VisibleWindows.h"

#include "platform/windows/WindowAction.h"
#include "foundation/times.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace UnsavedWalk {

namespace {

// How the user starts one action of the window, by its name.
struct StartedAction
{
    QString name;
    std::function<void()> start;
    // One of the main window's ways out: it may ask about the window's work.
    bool wayOut = false;
};

// Whether the command can run as the window stands: enabled and shown (a
// menu's item though its menu is closed), no tab already showing, a list or
// combo box with another line to choose, a timer ticking, a shortcut on.
bool canRun(const WindowAction &command)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(&command.source()))
        return combo->isVisible() && combo->isEnabled() && combo->count() > 1;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&command.source()))
        return view->isVisible() && view->isEnabled() && view->model() && view->model()->rowCount(view->rootIndex()) > 1;
    if (const auto *timer = qobject_cast<const QTimer *>(&command.source()))
        return timer->isActive();
    if (const auto *shortcut = qobject_cast<const QShortcut *>(&command.source()))
    {
        const auto *owner = qobject_cast<const QWidget *>(shortcut->parent());
        return shortcut->isEnabled() && owner && owner->isVisible();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&command.source()))
        return button->isVisible() && button->isEnabled();
    if (const auto *item = qobject_cast<const QAction *>(&command.source()))
        return item->isVisible() && item->isEnabled() && !item->menu() && !item->isSeparator();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(&command.source()))
        return tabs->isVisible() && tabs->isTabEnabled(command.tab()) && tabs->currentIndex() != command.tab();
    return false;
}

// Every command of the window, each every way it runs (its table: a click,
// its access key, its shortcut, Return, a call), and the main window's ways
// out (Exit, the title bar, Open, Create, Compact), each with No and no file
// queued as its answers.
QList<StartedAction> everyAction(QWidget &window, ScriptedUi &ui, const std::vector<WayOut> &ways)
{
    const auto answerNothing = [&ui] {
        for (int i = 0; i < 4; ++i)
            ui.answerWith("");
    };
    QList<StartedAction> actions;
    for (WindowAction *command : WindowAction::of(window)) {
        if (!canRun(*command))
            continue;
        const QPointer<WindowAction> held(command);
        for (WindowAction::Way way : command->ways())
            actions.append({QStringLiteral("%1 by %2").arg(command->caption(), wayName(way)), [held, way, answerNothing] {
                                answerNothing();
                                if (held)
                                    runBy(*held, way);
                            }});
    }
    for (const WayOut &way : ways)
        actions.append({QString::fromLatin1(way.what), [go = way.go] { go(false); }, true});
    return actions;
}

// The cell opens holding a text its column refuses, typed key by key ("abc"),
// or pasted with a tab where the column takes any text: true once it is
// refused in words and open again holding it.
bool openRefused(QAbstractItemView &view, ScriptedUi &ui, QString &typed)
{
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("a\tb")}) {
        QLineEdit *box = openFirstEditableCell(view);
        if (!box)
            return false;
        text.contains(u'\t') ? pasteInto(*box, text) : typeInto(*box, text);
        ui.clear();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        auto *open = qobject_cast<QLineEdit *>(view.indexWidget(view.currentIndex()));
        if (!ui.messages().isEmpty() && open && open->isVisible() && open->text() == text) {
            typed = text;
            return true;
        }
    }
    return false;
}

// Something but the refusal was shown: a question, a file or printer chosen
// (also the file a way out of the main window opens or creates: it takes the
// cell before its dialog shows).
bool ranBesideItsRefusal(const ScriptedUi &ui)
{
    return std::any_of(ui.shown().begin(), ui.shown().end(), [](const ScriptedUi::Shown &shown) { return shown.kind != "message"; });
}

// What a refusal of the text says of it: the text itself, a tab named.
bool namesTheText(const QString &said, const QString &typed)
{
    return said.contains(typed) || said.contains(QString(typed).replace(u'\t', QStringLiteral("[tab]")));
}

// The save-like action of a window with a grid, and a text its first typed
// column takes: started with the text still being typed, it runs with the
// cell's value taken.
const QMap<QString, QPair<QString, QString>> SavedByAction{
    {"Mtimes", {"mnuSave", "1:05.32"}},
};

QStringList savedWithTheCellTaken(QWidget &window, QAbstractItemView &view, ScriptedUi &ui)
{
    const QString name = classOf(window);
    if (!SavedByAction.contains(name))
        return {};
    const QPair<QString, QString> saved = SavedByAction.value(name);
    const QString &actionName = saved.first;
    WindowAction *command = nullptr;
    for (WindowAction *each : WindowAction::of(window))
        command = each->source().objectName() == actionName ? each : command;
    if (!command)
        return {name + ": no command " + actionName};
    QStringList faults;
    // Each way it runs, the cell typed anew each time, its last digit another.
    // A save that closes the window ends the ways tried: trigger() (an
    // accessibility client's, which no key or click announces) comes first.
    int typings = 0;
    QList<WindowAction::Way> ways = command->ways();
    std::reverse(ways.begin(), ways.end());
    for (WindowAction::Way way : std::as_const(ways)) {
        if (!window.isVisible())
            break;
        const QString text = saved.second.chopped(1) + QString::number(typings++);
        QLineEdit *box = openFirstEditableCell(view);
        if (!box)
            return faults << name + ": no cell to type in";
        const QPersistentModelIndex cell(view.currentIndex());
        typeInto(*box, text);
        ui.clear();
        for (int i = 0; i < 4; ++i)
            ui.answerWith("");
        runBy(*command, way);
        settle();
        // The walk's typing in the window's other boxes may be refused; the cell is not.
        const QStringList said = ui.messages();
        const bool refused = std::any_of(said.begin(), said.end(), [&text](const QString &words) { return words.contains(text); });
        if (refused || !cellShowsTyped(cell.data().toString(), text))
            faults << QStringLiteral("%1: %2 by %3 with \"%4\" in the cell ran with %5 in it, saying %6")
                          .arg(name, actionName, wayName(way), text, cell.data().toString(), ui.messages().join(" / "));
    }
    return faults;
}

} // namespace

// Every action of the window started as the user starts it while a cell
// holds a text its column refuses: the refusal is said in words naming the
// text (said again where the offscreen platform gives a menu the window's
// activation, which takes the cell as the menu opens; under X it is said
// once), or (a way out of a window whose grid holds work) the user is asked,
// default No; the action does not run (nothing asked or chosen
// beside it, no window opened or gone), and the cell is open again holding
// the text, nothing of it stored.
QStringList actionsRunPastARefusedCell(QWidget &window, ScriptedUi &ui, const std::vector<WayOut> &ways)
{
    QStringList faults;
    const QString name = classOf(window);
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (!typedInto(*view) || view->window() != &window)
            continue;
        showPageOf(*view);
        settle();
        QString typed;
        if (!openRefused(*view, ui, typed))
            continue;
        const QModelIndex cell = view->currentIndex();
        const QVariant stored = cell.data();
        for (const StartedAction &action : everyAction(window, ui, ways)) {
            const QString where = QStringLiteral("%1: %2 with \"%3\" in the cell").arg(name, action.name, typed);
            QLineEdit *box = openFirstEditableCell(*view);
            if (!box || view->currentIndex() != cell) {
                faults << where + ": the cell did not open again";
                break;
            }
            typed.contains(u'\t') ? pasteInto(*box, typed) : typeInto(*box, typed);
            const QSet<QWidget *> before = visibleWindows();
            ui.clear();
            action.start();
            settle();
            const QStringList said = ui.messages();
            const QStringList asked = ui.questions();
            if (!asked.isEmpty()) {
                if (!action.wayOut || !said.isEmpty() || asked.size() != 1 || ui.shown().back().byDefault != Ui::DefaultNo)
                    faults << where + ": asked " + asked.join(" / ") + " beside " + said.join(" / ");
                else if (choseAFile(ui))
                    faults << where + ": chose a file beside its question";
            } else if (said.isEmpty() || said.count(said.first()) != said.size() || !namesTheText(said.first(), typed))
                faults << where + ": said " + (said.isEmpty() ? QStringLiteral("nothing") : said.join(" / "));
            else if (ranBesideItsRefusal(ui))
                faults << where + ": ran beside its refusal (" + ui.shown().front().kind + ")";
            if (visibleWindows() != before)
                faults << where + ": a window opened or went";
            if (!window.isVisible())
                return faults << where + ": the window went";
            auto *open = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
            if (!open || !open->isVisible() || view->currentIndex() != cell || open->text() != typed)
                faults << where + ": the cell is not open holding it";
            if (cell.data() != stored)
                faults << where + ": stored " + cell.data().toString();
            if (open)
                QTest::keyClick(open, Qt::Key_Escape);
            settle();
        }
        return faults << savedWithTheCellTaken(window, *view, ui);
    }
    return faults;
}

} // namespace UnsavedWalk
