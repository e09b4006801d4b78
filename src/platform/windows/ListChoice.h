#pragma once

#include "platform/GuardedSlot.h"
#include "platform/windows/WindowAction.h"

#include <QModelIndex>
#include <QObject>

class QAbstractItemView;

// A choice of a line of a list (or a cell of a grid), the same by mouse or
// keyboard: a click on a line, a click on it again, the arrow keys,
// Home/End, Page Up/Down and typed first letters each call `chosen` once.
// In a list of many choices (MultiSelection) the arrow keys only move and
// Space chooses, as a click does. A line the program selects itself calls
// nothing: the code that selects it does what that needs.
// The choice is a command of its window (WindowAction::onChoice): it runs
// once the window's open cell was taken, and a refused cell puts it back.
// Connect after the view has its model (a new model brings a new selection).
class ListChoice : public QObject
{
    Q_OBJECT

public:
    // The view's current line is the one chosen.
    template <typename Work>
    static void connect(QAbstractItemView *view, QObject *context, GuardedSlot<Work> chosen)
    {
        WindowAction::onChoice(view, attach(view, Kind::Choice), &ListChoice::chosen, context, std::move(chosen));
    }
    // For a grid whose cells act as buttons (a click ticks a cell): a click
    // on a cell, or Space on the current one, presses it (the slot may take
    // the cell's index); moving with the arrow keys presses nothing.
    template <typename Work>
    static void connectPress(QAbstractItemView *view, QObject *context, GuardedSlot<Work> pressed)
    {
        WindowAction::onChoice(view, attach(view, Kind::Press), &ListChoice::chosen, context, std::move(pressed));
    }

signals:
    void chosen(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Choice, Press };
    ListChoice(QAbstractItemView *view, Kind kind);
    static ListChoice *attach(QAbstractItemView *view, Kind kind);
    void selectionChanged();
    void clicked(const QModelIndex &index);
    bool choosesMany() const;
    // A plain arrow (Home, End, Page) key in a list of one choice: handled
    // by the view, and the line it leaves current is chosen, also when no
    // key could move off it. True when the key was handled here.
    bool moveChoosing(QEvent *event);

    QAbstractItemView *m_view;
    Kind m_kind;
    // The event the view handles now came from the user.
    bool m_userInput = false;
    // Since the last mouse press, a selection made the choice.
    bool m_chosenSincePress = false;
};
