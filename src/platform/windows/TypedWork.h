#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Notices what the user does to a window's controls, whatever the window
// itself counts: a box typed into, a check box clicked, a combo box's choice,
// a grid cell or a text edited. Only the user's own edits count (the signals
// a program's setText or setChecked does not send), so a window filling its
// controls marks nothing. The controls are found each time the window shows,
// so a window cannot forget one.
class TypedWork : public QObject
{
    Q_OBJECT

public:
    explicit TypedWork(QWidget &window);

    // Whether the user changed a control since the window last loaded or
    // stored (kept) its data; a box of a grid still being typed in counts.
    bool typed() const;
    // The window has just loaded or stored what its controls show.
    void kept();
    // A control whose use is no work to keep: it chooses what the window
    // shows (the record listed, a filter, a printout's option), or what it
    // holds is kept however the window goes.
    void holdsNoWork(QWidget &control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchControls();
    void watch(QWidget &control);
    // The control is, or lies inside, one that chooses what is shown.
    bool inViewChoice(const QObject *control) const;

    QWidget &m_window;
    QSet<const QObject *> m_watched;
    QSet<const QObject *> m_views;
    bool m_typed = false;
};
