/*
 * Keeps guarded pointers to the windows that hold the database. Letting go first asks UnsavedWork,
 * then closes each visible holder, and closeHolders deletes those still alive.
 */
#include "platform/windows/QtOpenWindows.h"

#include "platform/windows/UnsavedWork.h"

void QtOpenWindows::holds(QWidget *window)
{
    m_holders.append(window);
}

bool QtOpenWindows::mayDropWork()
{
    return UnsavedWork::mayLetAllGo();
}

bool QtOpenWindows::mayLetGo()
{
    if (!mayDropWork())
        return false;
    for (const QPointer<QWidget> &window : std::as_const(m_holders)) {
        // A holder already deleted or hidden is passed over; one that refuses to close stops the
        // rest.
        if (window && window->isVisible() && !window->close())
            return false;
    }
    return true;
}

void QtOpenWindows::closeHolders()
{
    for (const QPointer<QWidget> &window : std::as_const(m_holders))
        delete window.data();
    m_holders.clear();
}
