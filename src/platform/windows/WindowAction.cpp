#include "platform/windows/WindowAction.h"

#include "platform/windows/ListChoice.h"
#include "platform/windows/ShownChoice.h"
#include "platform/windows/TypedWork.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

template <typename Kind>
bool shownIn(const QAction &item)
{
    const auto objects = item.associatedObjects();
    return std::any_of(objects.begin(), objects.end(), [](const QObject *at) { return qobject_cast<const Kind *>(at); });
}

bool hasAccessKey(const QString &text)
{
    return !QKeySequence::mnemonic(text).isEmpty();
}

// Set on a tab widget once held, and while it is turned back to the tab it
// showed.
const char *const Held = "corvalinTabsHeld";
const char *const TurningBack = "corvalinTurningBack";

bool held(const QTabWidget &tabs)
{
    return tabs.property(Held).toBool();
}

} // namespace

WindowAction::WindowAction(QObject &source, int tab) : QObject(&source), m_source(&source), m_tab(tab)
{
    TypedWork::serveApplication();
}

WindowAction &WindowAction::choiceOf(QWidget &chooser)
{
    for (WindowAction *made : chooser.findChildren<WindowAction *>(Qt::FindDirectChildrenOnly)) {
        if (made->m_choice)
            return *made;
    }
    auto *command = new WindowAction(chooser);
    command->m_choice = new ShownChoice(chooser);
    return *command;
}

bool WindowAction::holdsChoice(const QObject &view)
{
    const auto made = view.findChildren<WindowAction *>(Qt::FindDirectChildrenOnly);
    return std::any_of(made.begin(), made.end(), [](const WindowAction *command) { return command->m_choice; });
}

bool WindowAction::admitChoice() const
{
    if (m_choice->turningBack())
        return false;
    const QWidget *at = window();
    const bool open = at && TypedWork::holdsOpenWork(*at);
    if (open ? !m_choice->whileShownBefore([this] { return takeOpenWork(); }) : !takeOpenWork()) {
        m_choice->turnBack();
        return false;
    }
    // What this command now shows is the choice to come back to.
    m_choice->keep();
    return true;
}

void WindowAction::holdTabs(QTabWidget &tabs)
{
    if (held(tabs))
        return;
    tabs.setProperty(Held, true);
    addTabCommands(tabs);
    // The tab has changed by now, however it was asked (a click, a key, a
    // call): the page left hides, and a cell open in it is taken as it loses
    // its focus. A refused one must reopen in a page the volunteer sees.
    // Connected before any slot of the window's own (on() holds first).
    auto shown = std::make_shared<int>(tabs.currentIndex());
    connect(&tabs, &QTabWidget::currentChanged, &tabs, GuardedSlot(QStringLiteral("show the page"), [at = &tabs, shown](int now) {
                const int left = std::exchange(*shown, now);
                if (at->property(TurningBack).toBool() || left == now || left < 0 || TypedWork::takeOpenWorkOf(*at->window()))
                    return;
                at->setProperty(TurningBack, true);
                at->setCurrentIndex(left);
                at->setProperty(TurningBack, false);
            }));
}

void WindowAction::addTabCommands(QTabWidget &tabs)
{
    const auto made = tabs.findChildren<WindowAction *>(Qt::FindDirectChildrenOnly);
    for (int tab = int(made.size()); tab < tabs.count(); ++tab)
        new WindowAction(tabs, tab);
}

bool WindowAction::shownToStay(const QTabWidget &tabs, int tab)
{
    return tabs.currentIndex() == tab && !tabs.property(TurningBack).toBool();
}

QList<WindowAction *> WindowAction::of(const QWidget &window)
{
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        if (held(*tabs))
            addTabCommands(*tabs);
    }
    QList<WindowAction *> commands = window.findChildren<WindowAction *>();
    commands.removeIf([&window](const WindowAction *command) { return command->window() != &window; });
    return commands;
}

QWidget *WindowAction::window() const
{
    // A menu is a window of its own: its items are the window's that holds it.
    for (QObject *at = m_source; at; at = at->parent()) {
        auto *widget = qobject_cast<QWidget *>(at);
        if (widget && !qobject_cast<QMenu *>(widget))
            return widget->window();
    }
    return nullptr;
}

QString WindowAction::text() const
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(m_source))
        return button->text();
    if (const auto *item = qobject_cast<const QAction *>(m_source))
        return item->text();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(m_source))
        return tabs->tabText(m_tab);
    if (const auto *shortcut = qobject_cast<const QShortcut *>(m_source))
        return shortcut->key().toString(QKeySequence::NativeText);
    // A list's, a combo box's or a timer's: what the window calls it.
    const auto *widget = qobject_cast<const QWidget *>(m_source);
    if (widget && !widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return m_source->objectName();
}

QString WindowAction::caption() const
{
    QString shown = text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(u'&');
    shown.replace(u'\x01', u'&');
    return shown;
}

QList<WindowAction::Way> WindowAction::ways() const
{
    QList<Way> ways;
    if (const auto *button = qobject_cast<const QAbstractButton *>(m_source)) {
        ways << Way::Click;
        if (hasAccessKey(button->text()))
            ways << Way::AccessKey;
        if (!button->shortcut().isEmpty() && button->shortcut() != QKeySequence::mnemonic(button->text()))
            ways << Way::Shortcut;
        // A push button of a dialog takes Return while it has the focus.
        const auto *push = qobject_cast<const QPushButton *>(button);
        if (push && (push->autoDefault() || push->isDefault()))
            ways << Way::Return;
    } else if (const auto *item = qobject_cast<const QAction *>(m_source)) {
        const bool inMenu = shownIn<QMenu>(*item);
        if (inMenu || shownIn<QToolBar>(*item))
            ways << Way::Click;
        if (inMenu && hasAccessKey(item->text()))
            ways << Way::AccessKey;
        if (!item->shortcut().isEmpty())
            ways << Way::Shortcut;
        if (inMenu)
            ways << Way::Return;
    } else if (qobject_cast<const QTabWidget *>(m_source)) {
        ways << Way::Click;
        if (hasAccessKey(text()))
            ways << Way::AccessKey;
    } else if (qobject_cast<const QComboBox *>(m_source))
        ways << Way::Click << Way::Arrows << Way::Typing;
    else if (qobject_cast<const QAbstractItemView *>(m_source)) {
        ways << Way::Click << Way::Arrows;
        // A ListChoice takes the user's choices alone: a call chooses nothing.
        if (m_source->findChild<ListChoice *>(QString(), Qt::FindDirectChildrenOnly))
            return ways;
    }
    else if (qobject_cast<const QTimer *>(m_source))
        return {Way::Timeout};
    else if (qobject_cast<const QShortcut *>(m_source))
        return {Way::Shortcut};
    ways << Way::Trigger;
    return ways;
}

bool WindowAction::takeOpenWork() const
{
    const QWidget *at = window();
    return !at || TypedWork::takeOpenWorkOf(*at);
}

#include "moc_WindowAction.cpp"
