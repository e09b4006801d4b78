#pragma once

#include "platform/GuardedSlot.h"

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTabWidget>
#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

class QWidget;

// One object per command of a window: a button, a menu or toolbar item, a tab
// of a tab widget. However the command runs (a click, an access key, a
// shortcut, Return, a call of click() or trigger() from an accessibility
// client), it passes here first: the window's open cell or box is taken as
// Return would take it, and a refused text stops the command, kept in its
// cell. Buttons and items are wired only through on() (a build check refuses
// a plain connect to their clicked or triggered signal); a tab widget is held
// by the window's TypedWork as it finds it (holdTabs), so no window can add a
// command that skips the open cell.
//
// The table of a window's commands, for the walks over the windows:
//   for (WindowAction *command : WindowAction::of(window))
//       for (WindowAction::Way way : command->ways())
//           ... run the command that way (tests/support/windows/ActionWays.h).
class WindowAction : public QObject
{
    Q_OBJECT

public:
    // The ways a volunteer, or a program, can run a command.
    enum class Way { Click, AccessKey, Shortcut, Return, Trigger };

    // Wires the button's click to the slot (a GuardedSlot, or a toolkit
    // member of the receiver such as &QDialog::reject), through the action.
    template <typename Slot>
        requires(!std::is_member_function_pointer_v<Slot>)
    static WindowAction &on(QAbstractButton *button, const QObject *context, Slot slot)
    {
        WindowAction &command = *new WindowAction(*button);
        connect(button, &QAbstractButton::clicked, context, wrapped(command, std::move(slot)));
        return command;
    }
    template <typename Slot>
        requires(!std::is_member_function_pointer_v<Slot>)
    static WindowAction &on(QAction *item, const QObject *context, Slot slot)
    {
        WindowAction &command = *new WindowAction(*item);
        connect(item, &QAction::triggered, context, wrapped(command, std::move(slot)));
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

    // What runs the command: a QAbstractButton, a QAction or a QTabWidget
    // (with tab()).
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

private:
    explicit WindowAction(QObject &source, int tab = -1);

    template <typename Slot>
    static auto wrapped(WindowAction &command, Slot slot)
    {
        QString what = slot.what();
        return GuardedSlot(std::move(what), [held = QPointer<WindowAction>(&command), slot = std::move(slot)](bool checked) {
            if (held && !held->takeOpenWork())
                return;
            if constexpr (std::invocable<const Slot &, bool>)
                slot(checked);
            else
                slot();
        });
    }
    QString text() const;
    // A command for each tab of the widget, tabs added since included.
    static void addTabCommands(QTabWidget &tabs);
    // The tab is shown and stays: its page's command may run.
    static bool shownToStay(const QTabWidget &tabs, int tab);

    QObject *m_source;
    int m_tab;
};
