#include "foundation/windows/TypedStoreAction.h"

#include "platform/GuardedSlot.h"
#include "platform/windows/WindowAction.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

TypedStoreAction::TypedStoreAction(QLineEdit &box, QAbstractButton &add, std::function<bool()> store, std::function<bool()> ready)
    : QObject(&box), m_box(box), m_add(add), m_store(std::move(store)), m_ready(std::move(ready))
{
    m_box.installEventFilter(this);
    connect(&m_box, &QLineEdit::textEdited, this, GuardedSlot(QStringLiteral("take the typing"), [this](const QString &text) {
        // A key over the whole text, or all of it erased, types the value
        // anew; a digit taken back and typed again does not.
        if (m_replacing || text.isEmpty())
            m_typedWhole = true;
        m_replacing = false;
        m_typed = text;
        update();
    }));
    // Text the program puts in the box (a stroke chosen empties it) is not
    // typed: Add waits for the user's next key.
    connect(&m_box, &QLineEdit::textChanged, this, GuardedSlot(QStringLiteral("follow the box"), [this] { update(); }));
    WindowAction::on(&m_add, this, GuardedSlot(QStringLiteral("store what was typed"), [this] { storeTyped(); }));
    update();
}

bool TypedStoreAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_box && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod))
        m_replacing = m_box.selectedText() == m_box.text();
    return QObject::eventFilter(watched, event);
}

bool TypedStoreAction::pending() const
{
    if (!m_typed || *m_typed != m_box.text())
        return false;
    return m_typedWhole || m_box.text() != m_stored;
}

bool TypedStoreAction::storeTyped()
{
    // A click or Return that reaches Add while it waits stores nothing again.
    if (!pending() || (m_ready && !m_ready()))
        return false;
    const QString typed = m_box.text();
    if (!m_store())
        return false;
    m_stored = typed;
    m_typedWhole = false;
    update();
    return true;
}

void TypedStoreAction::dropTyping()
{
    m_box.clear();
    m_box.setModified(false);
    m_typed.reset();
    m_typedWhole = false;
    m_stored.clear();
    update();
}

void TypedStoreAction::dropUnstored()
{
    if (!pending())
        return;
    m_box.clear();
    m_box.setModified(false);
    m_typed.reset();
    m_typedWhole = false;
    update();
}

void TypedStoreAction::update()
{
    m_add.setEnabled(pending() && (!m_ready || m_ready()));
}
