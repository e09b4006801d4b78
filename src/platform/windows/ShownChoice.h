#pragma once

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QWidget;

// What a list, a grid or a combo box shows as chosen, as the window last
// settled on it: a command of the choice that cannot run (a refused cell
// still open) puts it back, so the window shows what it did before.
class ShownChoice : public QObject
{
    Q_OBJECT

public:
    // The chooser is a QAbstractItemView (with its model set) or a QComboBox.
    explicit ShownChoice(QWidget &chooser);

    // The choice is being put back: its own signals run nothing.
    bool turningBack() const { return m_turningBack; }
    // The choice as it stands now is the one the window shows.
    void keep();
    // Runs the work with the choice last kept shown, then shows the choice
    // as it stands again, its signals quiet: what is still open belongs to
    // the choice shown before (a call moves a choice before any focus leaves
    // a box).
    bool whileShownBefore(const std::function<bool()> &work);
    // Back to the choice last kept, when it moved since; once more when
    // the event that moved it is done (a view may select the line the key
    // or click reached after its signals ran).
    void turnBack();

private:
    struct Choice
    {
        QList<QPersistentModelIndex> selected;
        QPersistentModelIndex current;
        int index = -1;
    };
    Choice now() const;
    void show(const Choice &choice);
    void putBack();
    // Kept once the change, and all it set off, has run.
    void keepSettled();
    bool moved() const;
    QList<QPersistentModelIndex> selected() const;

    QAbstractItemView *m_view = nullptr;
    QComboBox *m_combo = nullptr;
    Choice m_kept;
    bool m_turningBack = false;
    bool m_keepPosted = false;
    // Put back, and to be put back again once the event is done.
    bool m_backPending = false;
};
