#include "platform/windows/TypedWork.h"

#include "platform/GuardedSlot.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

TypedWork::TypedWork(QWidget &window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
}

bool TypedWork::typed() const
{
    if (m_typed)
        return true;
    // A cell's editor opened after the controls were found: its text typed
    // and not yet taken into the grid.
    const auto boxes = m_window.findChildren<QLineEdit *>();
    return std::any_of(boxes.begin(), boxes.end(), [this](const QLineEdit *box) {
        return !m_watched.contains(box) && box->isModified() && box->isVisible() && !inViewChoice(box);
    });
}

void TypedWork::kept()
{
    m_typed = false;
    for (QLineEdit *box : m_window.findChildren<QLineEdit *>())
        box->setModified(false);
    for (QTextEdit *text : m_window.findChildren<QTextEdit *>())
        text->document()->clearUndoRedoStacks();
    for (QPlainTextEdit *text : m_window.findChildren<QPlainTextEdit *>())
        text->document()->clearUndoRedoStacks();
}

void TypedWork::holdsNoWork(QWidget &control)
{
    m_views.insert(&control);
    connect(&control, &QObject::destroyed, this,
            GuardedSlot(QStringLiteral("close the window"), [this, at = &control] { m_views.remove(at); }));
}

bool TypedWork::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show)
        watchControls();
    return QObject::eventFilter(watched, event);
}

void TypedWork::watchControls()
{
    for (QWidget *control : m_window.findChildren<QWidget *>()) {
        if (!m_watched.contains(control) && !m_views.contains(control)) {
            m_watched.insert(control);
            connect(control, &QObject::destroyed, this,
                    GuardedSlot(QStringLiteral("close the window"), [this, control] { m_watched.remove(control); }));
            watch(*control);
        }
    }
}

void TypedWork::watch(QWidget &control)
{
    const GuardedSlot mark(QStringLiteral("take the typing"), [this, at = &control] {
        if (!inViewChoice(at))
            m_typed = true;
    });
    // A text's undo history: the user's typing fills it, while the
    // program's setPlainText and setText clear it.
    const GuardedSlot markUndoable(QStringLiteral("take the typing"), [mark](bool undoable) {
        if (undoable)
            mark();
    });
    if (auto *box = qobject_cast<QLineEdit *>(&control))
        connect(box, &QLineEdit::textEdited, this, mark);
    else if (auto *check = qobject_cast<QCheckBox *>(&control))
        connect(check, &QCheckBox::clicked, this, mark);
    else if (auto *combo = qobject_cast<QComboBox *>(&control))
        connect(combo, &QComboBox::activated, this, mark);
    else if (auto *text = qobject_cast<QTextEdit *>(&control))
        connect(text->document(), &QTextDocument::undoAvailable, this, markUndoable);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(&control))
        connect(plain->document(), &QTextDocument::undoAvailable, this, markUndoable);
    else if (auto *view = qobject_cast<QAbstractItemView *>(&control)) {
        if (view->editTriggers() != QAbstractItemView::NoEditTriggers && view->itemDelegate())
            connect(view->itemDelegate(), &QAbstractItemDelegate::commitData, this, mark);
    }
}

bool TypedWork::inViewChoice(const QObject *control) const
{
    for (const QObject *at = control; at && at != &m_window; at = at->parent()) {
        if (m_views.contains(at))
            return true;
    }
    return false;
}
