#include "platform/windows/UnsavedWork.h"

#include "platform/Ui.h"

#include <QWidget>

bool UnsavedWork::mayClose(const QWidget &window) const
{
    return m_dropping || mayDrop(window);
}

bool UnsavedWork::mayDrop(const QWidget &window) const
{
    const QString question = unsavedWork();
    return question.isEmpty() || Ui::instance().question(question, window.windowTitle(), Ui::DefaultNo);
}

bool UnsavedWork::closeDropping(QWidget &window)
{
    m_dropping = true;
    const bool closed = window.close();
    m_dropping = false;
    return closed;
}
