#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractItemView;
class QWidget;

// Notices what the user does to a window's controls, whatever the window
// itself counts: a box typed into, a check box clicked, a combo box's choice,
// a spin or date box's arrows, a grid cell edited or ticked (by any of its
// delegates), a text edited. Only the user's own edits count: the signals a
// program's setText or setChecked does not send, or a change made while the
// user's key, click or wheel reaches that control, so a window filling its
// controls marks nothing. The controls are found each time the window shows,
// and again before the user's next key or click once one was added, so a
// window cannot forget one, not even one it adds later. One filter of the
// application serves every window's TypedWork.
class TypedWork : public QObject
{
    Q_OBJECT

public:
    explicit TypedWork(QWidget &window);
    ~TypedWork() override;

    // Whether the user changed a control since the window last loaded or
    // stored (kept) its data; a cell still being typed in a grid that holds
    // work counts.
    bool typed() const;
    // The window has just loaded or stored what its controls show; the
    // texts keep their undo history (Ctrl+Z still undoes what was typed).
    void kept();
    // A control whose use is no work to keep: it chooses what the window
    // shows (the record listed, a filter, a printout's option), or what it
    // holds is kept however the window goes (a grid that stores each cell).
    void holdsNoWork(QWidget &control);
    // Before any action of the window runs (a button, a menu item, a
    // shortcut): the cell still being typed in each of its grids is taken
    // as Return would take it (stored, or refused in words), and the box
    // being typed is left as a click elsewhere would leave it. False while
    // a cell's text is refused and reopens: the action waits.
    bool takeOpenWork();
    // The same for the window's TypedWork; true for a window without one.
    static bool takeOpenWorkOf(const QWidget &window);
    // A box of the window being typed has the focus, or a grid of it has a
    // cell open with text typed: what takeOpenWork would take.
    static bool holdsOpenWork(const QWidget &window);
    // The one filter watches the application's every grid from now on, in
    // windows without a TypedWork too (each window's command calls it).
    static void serveApplication();
    // The window is about to go: a cell still being typed in a grid that
    // stores each cell is stored as typed (or refused in words), as Return
    // would; one in a grid that holds work stays, to be asked about. False
    // while a refused text reopens: the window stays.
    bool storeOpenCells();

    // A grid's delegate refused the text typed in a cell, which reopens
    // holding it (cellReopened): until then no action of its window runs.
    static void cellRefused(const QAbstractItemView *view);
    static void cellReopened(const QAbstractItemView *view);

protected:
    bool event(QEvent *event) override;

private:
    class Hub;
    // From the one filter: an event reaching the window or one of its controls.
    void seen(QObject &watched, const QEvent &event);
    // The event chooses another cell of a grid whose choice is no command
    // (the buttons, menu items, tabs and choices of WindowAction take the
    // open work as they run, however they are run).
    static bool startsAnAction(const QObject &watched, const QEvent &event);
    // Takes the open cells of the grids that store each cell, or of every grid.
    void takeOpenCells(bool everyGrid);
    bool refusalPending() const;
    void watchControls();
    void watch(QWidget &control);
    void watchGrid(QAbstractItemView &view);
    // The control is, or lies inside, one that chooses what is shown, or
    // another window the window opened.
    bool inViewChoice(const QObject *control) const;
    // The user's key, click or wheel is reaching this control of the window.
    void userActsOn(QObject &control);
    // A change of control counts while the user acts on it (the arrows of a
    // spin box, a grid's tick box, a cell's editor).
    void markIfActing(const QObject *control);
    // The spin box or grid a control belongs to, else the control itself.
    const QObject *unitOf(const QObject *control) const;
    // The cell editor open in the grid, if any.
    static QWidget *openEditor(const QAbstractItemView &view);

    QWidget &m_window;
    QSet<const QObject *> m_watched;
    QSet<const QObject *> m_views;
    QPointer<QObject> m_acting;
    bool m_typed = false;
    // A control was added since the controls were last found.
    bool m_added = true;
};
