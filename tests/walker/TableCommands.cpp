#include "TableCommands.h"

#include "WindowControls.h"
#include "support/windows/ActionWays.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int MenuDepth = 8;

bool usable(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled();
}

// Qt's own parts of a control (a calendar's arrows, a line edit's clear
// button) are the control's, not the window's commands.
bool qtsOwn(const QObject &object)
{
    return object.objectName().startsWith(QLatin1String("qt_")) || object.objectName().startsWith(QLatin1String("_q_"));
}

bool insideAControl(const QWidget &control)
{
    for (const QWidget *at = control.parentWidget(); at; at = at->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(at) || qobject_cast<const QComboBox *>(at) || qobject_cast<const QTabBar *>(at))
            return true;
    }
    return false;
}

// The menu opens from a bar or a menu the user sees, or pops up over its
// control (a grid's own menu).
bool menuReachable(const QMenu &menu, int depth = 0)
{
    const QAction *opener = menu.menuAction();
    if (depth > MenuDepth || !menu.isEnabled() || !opener->isEnabled() || !opener->isVisible())
        return false;
    bool inABarOrMenu = false;
    for (QObject *at : opener->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(at)) {
            inABarOrMenu = true;
            if (usable(bar))
                return true;
        } else if (auto *outer = qobject_cast<QMenu *>(at); outer && outer != &menu) {
            inABarOrMenu = true;
            if (menuReachable(*outer, depth + 1))
                return true;
        }
    }
    return !inABarOrMenu && usable(menu.parentWidget());
}

bool inUsableMenu(const QAction &item)
{
    for (QObject *at : item.associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(at);
        if (menu && menuReachable(*menu))
            return true;
        if (auto *bar = qobject_cast<QToolBar *>(at); bar && usable(bar))
            return true;
    }
    return false;
}

// A way that asks for a control the user cannot reach now is left out.
bool wayReachable(const WindowAction &command, WindowAction::Way way)
{
    const auto *item = qobject_cast<const QAction *>(&command.source());
    if (!item)
        return true;
    switch (way) {
    case WindowAction::Way::Click:
    case WindowAction::Way::AccessKey:
    case WindowAction::Way::Return:
        return inUsableMenu(*item);
    default:
        return true;
    }
}

// The command can run at all as the window stands.
bool commandReachable(QWidget &window, const WindowAction &command)
{
    QObject &source = command.source();
    if (auto *button = qobject_cast<QAbstractButton *>(&source))
        return button->window() == &window && usable(button);
    if (auto *item = qobject_cast<QAction *>(&source))
        return item->isEnabled() && item->isVisible() && !item->menu();
    if (auto *tabs = qobject_cast<QTabWidget *>(&source)) {
        const int tab = command.tab();
        return tabs->window() == &window && usable(tabs) && usable(tabs->tabBar()) && tab >= 0 && tab < tabs->count() &&
               tab != tabs->currentIndex() && tabs->isTabEnabled(tab);
    }
    return false;
}

// The item's triggered or toggled signal reaches something beyond Qt's own
// relays (a menu's, a group's): the item acts. Told from the object's dump
// of its connections, the one public account of them.
QStringList dumped;

bool wiredBeyondQt(QObject &item)
{
    dumped.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) {
        dumped << line.split(u'\n');
    });
    item.dumpObjectInfo();
    qInstallMessageHandler(before);
    bool acting = false;
    for (const QString &line : std::as_const(dumped)) {
        const QString said = line.trimmed();
        if (said.startsWith(QLatin1String("signal:")) || said.startsWith(QLatin1String("SIGNALS IN")))
            acting = said.startsWith(QLatin1String("signal: triggered(")) || said.startsWith(QLatin1String("signal: toggled("));
        else if (acting && (said.startsWith(QLatin1String("<functor")) || (said.startsWith(QLatin1String("-->")) && !said.section(u' ', -1).startsWith(QLatin1String("_q_")))))
            return true;
    }
    return false;
}

QString nameOf(QWidget &window, const WindowAction &command)
{
    QObject &source = command.source();
    if (auto *button = qobject_cast<QAbstractButton *>(&source))
        return QStringLiteral("button:") + WindowControls::nameOf(window, *button);
    if (auto *item = qobject_cast<QAction *>(&source))
        return QStringLiteral("action:") + WindowControls::nameOf(window, *item);
    if (auto *tabs = qobject_cast<QTabWidget *>(&source))
        return QStringLiteral("tab:%1:%2").arg(WindowControls::nameOf(window, *tabs->tabBar())).arg(command.tab());
    return {};
}

QString kindOfSource(const WindowAction &command)
{
    return QString::fromLatin1(command.source().metaObject()->className());
}

} // namespace

std::optional<Way> TableCommands::walkerWay(WindowAction::Way way, const WindowAction &command)
{
    // A way added to the table after this walker is skipped (and counted),
    // never guessed.
    switch (way) {
    case WindowAction::Way::Click:
        return qobject_cast<const QTabWidget *>(&command.source()) ? Way::Tab : Way::Click;
    case WindowAction::Way::AccessKey:
        return Way::AccessKey;
    case WindowAction::Way::Shortcut:
        return Way::Shortcut;
    case WindowAction::Way::Return:
        return Way::Return;
    case WindowAction::Way::Trigger:
        return Way::Trigger;
    default:
        return std::nullopt;
    }
}

WindowAction::Way TableCommands::tableWay(Way way)
{
    switch (way) {
    case Way::Click:
    case Way::Tab:
        return WindowAction::Way::Click;
    case Way::AccessKey:
        return WindowAction::Way::AccessKey;
    case Way::Shortcut:
        return WindowAction::Way::Shortcut;
    case Way::Return:
        return WindowAction::Way::Return;
    case Way::Trigger:
    case Way::None:
        break;
    }
    // No command runs with Way::None: run() finds the ways differ.
    return WindowAction::Way::Trigger;
}

QList<TableCommands::Command> TableCommands::reachable(QWidget &window, Skipped &skipped)
{
    QList<Command> commands;
    for (WindowAction *command : WindowAction::of(window)) {
        const QString name = nameOf(window, *command);
        if (name.isEmpty()) {
            ++skipped[QStringLiteral("a command of a kind the walker does not run (%1)").arg(kindOfSource(*command))];
            continue;
        }
        if (!commandReachable(window, *command))
            continue;
        Command walked{name, {}};
        for (const WindowAction::Way way : command->ways()) {
            const std::optional<Way> mine = walkerWay(way, *command);
            if (!mine)
                ++skipped[QStringLiteral("a way the walker does not know (%1)").arg(int(way))];
            else if (wayReachable(*command, way) && !walked.ways.contains(*mine))
                walked.ways << *mine;
        }
        if (!walked.ways.isEmpty())
            commands << walked;
    }
    return commands;
}

WindowAction *TableCommands::find(QWidget &window, const QString &name)
{
    for (WindowAction *command : WindowAction::of(window)) {
        if (nameOf(window, *command) == name)
            return command;
    }
    return nullptr;
}

bool TableCommands::run(QWidget &window, const QString &name, Way way)
{
    WindowAction *command = find(window, name);
    if (!command || !commandReachable(window, *command))
        return false;
    const WindowAction::Way tables = tableWay(way);
    if (!command->ways().contains(tables) || !wayReachable(*command, tables) || walkerWay(tables, *command) != way)
        return false;
    runBy(*command, tables);
    return true;
}

QStringList TableCommands::besideTheTable(QWidget &window)
{
    QSet<const QObject *> sources;
    for (WindowAction *command : WindowAction::of(window))
        sources.insert(&command->source());
    QStringList beside;
    // A button to press: a check box or a radio button holds a value.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->window() != &window || !usable(button) || button->isCheckable() || qtsOwn(*button) || insideAControl(*button))
            continue;
        // A tool button that opens a menu or runs an item: the items are the commands.
        if (auto *tool = qobject_cast<QToolButton *>(button); tool && (tool->menu() || tool->defaultAction()))
            continue;
        if (!sources.contains(button))
            beside << QStringLiteral("the button %1 (\"%2\")").arg(WindowControls::nameOf(window, *button), button->text());
    }
    // A menu or toolbar item, a shortcut, an item of a control's own menu.
    QList<QAction *> items = window.findChildren<QAction *>();
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->contextMenuPolicy() == Qt::ActionsContextMenu)
            items << control->actions();
    }
    QSet<const QAction *> seen;
    for (QAction *item : items) {
        if (seen.contains(item) || !item->isEnabled() || !item->isVisible() || item->isSeparator() || item->menu() || qtsOwn(*item))
            continue;
        seen.insert(item);
        // An item with no action of its own (kept as the club knows it) runs nothing beside the table.
        if (!sources.contains(item) && wiredBeyondQt(*item))
            beside << QStringLiteral("the item %1 (\"%2\")").arg(WindowControls::nameOf(window, *item), item->text());
    }
    // A tab bar: each of its tabs is a command.
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        if (bar->window() != &window || !usable(bar) || bar->count() < 2)
            continue;
        const auto *tabs = qobject_cast<const QTabWidget *>(bar->parentWidget());
        if (!tabs || !sources.contains(tabs))
            beside << QStringLiteral("the tabs of %1").arg(WindowControls::nameOf(window, *bar));
    }
    return beside;
}
