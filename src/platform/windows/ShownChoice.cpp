/*
 * Remembers the choice a combo box or item view last settled on and shows it again when a command
 * refuses the new one. A change is kept one event-loop turn later through keepSettled. While show
 * runs, m_turningBack is set, so its own signals neither keep nor put back. turnBack restores the
 * choice at once and again after the current event, since the view may still move it.
 */
#include "platform/windows/ShownChoice.h"

#include "platform/GuardedSlot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

#include <algorithm>

ShownChoice::ShownChoice(QWidget &chooser)
    : QObject(&chooser)
    , m_view(qobject_cast<QAbstractItemView *>(&chooser))
    , m_combo(qobject_cast<QComboBox *>(&chooser))
{
    keep();
    const GuardedSlot settled(QStringLiteral("keep the choice"), [this] { keepSettled(); });
    if (m_combo)
        connect(m_combo, &QComboBox::currentIndexChanged, this, settled);
    else if (m_view && m_view->selectionModel()) {
        // Both signals are needed: a key may move the current line without changing the selection.
        connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, settled);
        connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, settled);
    }
}

void ShownChoice::keep()
{
    m_backPending = false;
    m_kept = now();
}

ShownChoice::Choice ShownChoice::now() const
{
    Choice choice;
    if (m_combo)
        choice.index = m_combo->currentIndex();
    else if (m_view) {
        choice.current = m_view->currentIndex();
        choice.selected = selected();
    }
    return choice;
}

void ShownChoice::keepSettled()
{
    // A change the program makes (a list filled, a line chosen by a call)
    // is what the window shows from now on, as is one a command let run. A
    // refused one was put back before this runs.
    if (m_turningBack || m_keepPosted)
        return;
    // One posted keep covers every change until it runs. When a turnBack is pending by then, it
    // keeps nothing, so the refused choice is not taken.
    m_keepPosted = true;
    QMetaObject::invokeMethod(this, GuardedSlot(QStringLiteral("keep the choice"), [this] {
                                  m_keepPosted = false;
                                  if (!m_backPending)
                                      keep();
                              }), Qt::QueuedConnection);
}

QList<QPersistentModelIndex> ShownChoice::selected() const
{
    QList<QPersistentModelIndex> lines;
    if (m_view && m_view->selectionModel()) {
        for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
            lines << index;
    }
    return lines;
}

bool ShownChoice::moved() const
{
    if (m_combo)
        return m_combo->currentIndex() != m_kept.index;
    if (!m_view)
        return false;
    QList<QPersistentModelIndex> lines = selected();
    QList<QPersistentModelIndex> kept = m_kept.selected;
    // Sorted, so the same lines selected in another order count as not moved.
    std::sort(lines.begin(), lines.end());
    std::sort(kept.begin(), kept.end());
    return lines != kept || QPersistentModelIndex(m_view->currentIndex()) != m_kept.current;
}

bool ShownChoice::whileShownBefore(const std::function<bool()> &work)
{
    // While a choice is being shown, or when nothing moved, the work runs as it stands.
    if (m_turningBack || !moved())
        return work();
    const Choice chosen = now();
    show(m_kept);
    const bool done = work();
    show(chosen);
    return done;
}

void ShownChoice::turnBack()
{
    if (m_turningBack)
        return;
    putBack();
    // A second turnBack before the posted one runs posts nothing more.
    if (m_backPending)
        return;
    m_backPending = true;
    QMetaObject::invokeMethod(this, GuardedSlot(QStringLiteral("keep the choice"), [this] {
                                  // A keep called in the meantime clears the flag, and the choice
                                  // then stays as kept.
                                  if (!m_backPending)
                                      return;
                                  putBack();
                                  m_backPending = false;
                              }), Qt::QueuedConnection);
}

void ShownChoice::putBack()
{
    if (moved())
        show(m_kept);
}

void ShownChoice::show(const Choice &choice)
{
    m_turningBack = true;
    if (m_combo)
        m_combo->setCurrentIndex(choice.index);
    else if (QItemSelectionModel *model = m_view->selectionModel()) {
        QItemSelection lines;
        for (const QPersistentModelIndex &line : choice.selected) {
            if (line.isValid())
                lines.select(line, line);
        }
        // The current line is set without touching the selection. The select then replaces the
        // whole selection, even with an empty one. Lines no longer valid are left out.
        model->setCurrentIndex(choice.current, QItemSelectionModel::NoUpdate);
        model->select(lines, QItemSelectionModel::ClearAndSelect);
    }
    m_turningBack = false;
}

#include "moc_ShownChoice.cpp"
