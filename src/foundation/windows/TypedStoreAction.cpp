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
            m_typedAnew = true;
        m_replacing = false;
        update();
    }));
    WindowAction::on(&m_add, this, GuardedSlot(QStringLiteral("store what was typed"), [this] { storeTyped(); }));
    update();
}

bool TypedStoreAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_box && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod))
        m_replacing = m_box.selectedText() == m_box.text();
    return QObject::eventFilter(watched, event);
}

bool TypedStoreAction::storeTyped()
{
    // A click or Return that reaches Add while it waits stores nothing again.
    if (!m_typedAnew || (m_ready && !m_ready()))
        return false;
    const QString typed = m_box.text();
    if (!m_store())
        return false;
    m_stored = typed;
    m_typedAnew = false;
    update();
    return true;
}

void TypedStoreAction::dropTyping()
{
    m_box.clear();
    m_box.setModified(false);
    m_typedAnew = false;
    m_stored.clear();
    update();
}

void TypedStoreAction::update()
{
    m_add.setEnabled(m_typedAnew && (!m_ready || m_ready()));
}
