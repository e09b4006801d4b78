#include "platform/windows/ListChoice.h"

#include "platform/GuardedSlot.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isListUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

bool isPlainSpace(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier;
}

bool isPlainMove(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

ListChoice::ListChoice(QAbstractItemView *view, Kind kind)
    : QObject(view)
    , m_view(view)
    , m_kind(kind)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    if (kind == Kind::Choice)
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         GuardedSlot(QStringLiteral("take the choice"), [this] { selectionChanged(); }));
    QObject::connect(view, &QAbstractItemView::clicked, this,
                     GuardedSlot(QStringLiteral("take the choice"),
                                 [this](const QModelIndex &index) { clicked(index); }));
}

ListChoice *ListChoice::attach(QAbstractItemView *view, Kind kind)
{
    return new ListChoice(view, kind);
}

bool ListChoice::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the view and its viewport passes here before the view
    // handles it, so the flag tells whether the one handled now is the
    // user's.
    m_userInput = isListUserInput(event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_chosenSincePress = false;
    if (watched == m_view && isPlainSpace(event) && m_view->currentIndex().isValid()) {
        if (m_kind == Kind::Press)
            emit chosen(m_view->currentIndex());
    }
    if (watched == m_view && isPlainMove(event))
        return moveChoosing(event);
    return QObject::eventFilter(watched, event);
}

bool ListChoice::moveChoosing(QEvent *event)
{
    const QPersistentModelIndex from = m_view->currentIndex();
    // Only a line the keys leave current unchosen needs more than the view
    // does: the focus makes the first line current without choosing it, and
    // in a list of one line no arrow key moves off it.
    if (m_kind != Kind::Choice || choosesMany() || !from.isValid() || m_view->selectionModel()->isSelected(from))
        return false;
    // The view's own handling, here, so that its outcome can be seen.
    static_cast<QObject *>(m_view)->event(event);
    const QModelIndex to = m_view->currentIndex();
    if (from == to && !m_view->selectionModel()->isSelected(to)) {
        m_userInput = true;
        m_view->setCurrentIndex(to);
        if (!m_view->selectionModel()->isSelected(to))
            m_view->selectionModel()->select(to, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    return true;
}

bool ListChoice::choosesMany() const
{
    return m_view->selectionMode() == QAbstractItemView::MultiSelection ||
           m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void ListChoice::selectionChanged()
{
    const QModelIndex current = m_view->currentIndex();
    if (!m_userInput || !current.isValid())
        return;
    // In a list of one choice the keyboard may move without choosing
    // (Ctrl with an arrow key): only a line selected is chosen.
    if (!choosesMany() && !m_view->selectionModel()->isSelected(current))
        return;
    m_chosenSincePress = true;
    emit chosen(current);
}

void ListChoice::clicked(const QModelIndex &index)
{
    // A click on the line already chosen selects nothing new; it is a
    // choice all the same.
    if (m_kind == Kind::Press || !m_chosenSincePress)
        emit chosen(index);
    m_chosenSincePress = true;
}

#include "moc_ListChoice.cpp"
