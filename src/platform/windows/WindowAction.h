#pragma once

#include "platform/GuardedSlot.h"

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QTabWidget>
#include <QString>
#include <QTimer>

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;
class ShownChoice;

// One object per command of a window: a button, a menu or toolbar item, a tab
// of a tab widget, the choice of a list, grid or combo box that changes what
// the window shows, a timer that acts, a shortcut. However the command runs
// (a click, an access key, a shortcut, Return, the arrow keys, a letter typed,
// a call of click() or trigger() from an accessibility client, a timer's
// tick), it passes here first: the window's open cell or box is taken as
// Return would take it, and a refused text stops the command, kept in its
// cell; a choice refused is put back. Commands are wired only through on()
// and onChoice() (a build check refuses a plain connect to their signals); a
// tab widget is held by the window's TypedWork as it finds it (holdTabs), so
// no window can add a command that skips the open cell.
//
// The table of a window's commands, for the walks over the windows:
//   for (WindowAction *command : WindowAction::of(window))
//       for (WindowAction::Way way : command->ways())
//           ... run the command that way (tests/support/windows/ActionWays.h).
class WindowAction : public QObject
{
    Q_OBJECT

    // The signal that runs a command of each kind of source (declared before
    // the on() that asks for it).
    static auto runSignal(QAbstractButton *) { return &QAbstractButton::clicked; }
    static auto runSignal(QAction *) { return &QAction::triggered; }
    static auto runSignal(QTimer *) { return &QTimer::timeout; }
    static auto runSignal(QShortcut *) { return &QShortcut::activated; }

public:
    // The ways a volunteer, or a program, can run a command.
    // Arrows and Typing move a list's or combo box's choice by keys; Timeout
    // is a timer's tick.
    enum class Way { Click, AccessKey, Shortcut, Return, Trigger, Arrows, Typing, Timeout };
    Q_ENUM(Way)

    // Wires what runs the command (a button's click, a menu or toolbar
    // item's trigger, a timer's tick, a shortcut) to the slot (a GuardedSlot,
    // or a toolkit member of the receiver such as &QDialog::reject), through
    // the action. A tick while a refused text reopens is skipped.
    template <typename Source, typename Slot>
        requires(!std::is_member_function_pointer_v<Slot> && requires(Source *source) { runSignal(source); })
    static WindowAction &on(Source *source, const QObject *context, Slot slot)
    {
        WindowAction &command = *new WindowAction(*source);
        connect(source, runSignal(source), context, guarded(command, &WindowAction::takeOpenWork, std::move(slot)));
        return command;
    }
    // Wires what the window does as a tab is shown: it runs once the open
    // cell of the page left was taken, never for a tab turned back.
    template <typename Slot>
        requires(!std::is_member_function_pointer_v<Slot>)
    static void on(QTabWidget *tabs, const QObject *context, Slot slot)
    {
        holdTabs(*tabs);
        QString what = slot.what();
        connect(tabs, &QTabWidget::currentChanged, context, GuardedSlot(std::move(what), [tabs, slot = std::move(slot)](int tab) {
            if (shownToStay(*tabs, tab))
                slot(tab);
        }));
    }
    // Wires what the window does as the choice of a list, a grid (its model
    // set) or a combo box changes, by the signal of the chooser, of its
    // selection model or of a ListChoice: the slot runs once the open cell
    // was taken; while a refused text reopens, the choice is put back as the
    // window showed it and the slot does not run. The slot may take the
    // signal's arguments, its first one, or none.
    template <typename Sender, typename Signal, typename Slot>
    static WindowAction &onChoice(QWidget *chooser, Sender *sender, Signal signal, const QObject *context, Slot slot)
    {
        WindowAction &command = choiceOf(*chooser);
        connect(sender, signal, context, guarded(command, &WindowAction::admitChoice, std::move(slot)));
        return command;
    }
    template <typename Chooser, typename Signal, typename Slot>
    static WindowAction &onChoice(Chooser *chooser, Signal signal, const QObject *context, Slot slot)
    {
        return onChoice(chooser, chooser, signal, context, std::move(slot));
    }
    template <typename Source, typename Receiver, typename Base, typename Result>
        requires std::derived_from<Receiver, Base>
    static WindowAction &on(Source *source, Receiver *receiver, Result (Base::*member)())
    {
        return on(source, receiver, GuardedSlot(QStringLiteral("close the window"), [receiver, member] { (receiver->*member)(); }));
    }

    // Every tab of the widget is a command of its window: a tab left while
    // its page holds a refused cell comes back, the cell reopened holding the
    // text. Held once per widget; the TypedWork of a window holds each of its
    // tab widgets as it finds them.
    static void holdTabs(QTabWidget &tabs);

    // The commands of a window, in the order they were made; a window it
    // opened has its own.
    static QList<WindowAction *> of(const QWidget &window);

    // What runs the command: a QAbstractButton, a QAction, a QTabWidget
    // (with tab()), a QAbstractItemView or QComboBox (its choice), a QTimer or
    // a QShortcut.
    QObject &source() const { return *m_source; }
    // The tab of a tab widget's command, else -1.
    int tab() const { return m_tab; }
    // The window the command belongs to (the one holding its menu).
    QWidget *window() const;
    // The command's caption, its access key's mark removed.
    QString caption() const;
    // Each way this command can run as the window stands.
    QList<Way> ways() const;
    // The open cell or box of the window, taken as Return would: false while
    // a text refused reopens (the command waits).
    bool takeOpenWork() const;
    // For a choice: the open cell taken, else the choice put back. False
    // while the choice is put back, or the cell's text is refused.
    bool admitChoice() const;
    // The view's choice is a command of its window (its clicks pass here,
    // not the one filter's guess).
    static bool holdsChoice(const QObject &view);

private:
    explicit WindowAction(QObject &source, int tab = -1);
    // The one command of the chooser's choice, made on first use.
    static WindowAction &choiceOf(QWidget &chooser);

    // The slot, run only when the command admits it (its open work taken,
    // or its choice admitted).
    template <typename Slot>
    static auto guarded(WindowAction &command, bool (WindowAction::*admits)() const, Slot slot)
    {
        QString what = slot.what();
        return GuardedSlot(std::move(what), [held = QPointer<WindowAction>(&command), admits, slot = std::move(slot)](const auto &...args) {
            if (held && !((*held).*admits)())
                return;
            callWith(slot, args...);
        });
    }
    // The slot takes the signal's arguments, its first one, or none.
    template <typename Slot, typename... Args>
    static void callWith(const Slot &slot, const Args &...args)
    {
        if constexpr (std::invocable<const Slot &, const Args &...>)
            slot(args...);
        else if constexpr (sizeof...(Args) > 0 && std::invocable<const Slot &, const std::tuple_element_t<0, std::tuple<Args...>> &>)
            slot(std::get<0>(std::tie(args...)));
        else
            slot();
    }
    QString text() const;
    // A command for each tab of the widget, tabs added since included.
    static void addTabCommands(QTabWidget &tabs);
    // The tab is shown and stays: its page's command may run.
    static bool shownToStay(const QTabWidget &tabs, int tab);

    QObject *m_source;
    int m_tab;
    ShownChoice *m_choice = nullptr;
};
