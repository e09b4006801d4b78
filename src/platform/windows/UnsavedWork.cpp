#include "platform/windows/UnsavedWork.h"

#include "platform/Ui.h"

#include <QAbstractButton>
#include <QList>

#include <algorithm>

namespace {

// Every window of the kind alive now, in the order they were made.
QList<UnsavedWork *> &workWindows()
{
    static QList<UnsavedWork *> windows;
    return windows;
}

} // namespace

UnsavedWork::UnsavedWork(QWidget *parent) : QDialog(parent)
{
    workWindows().append(this);
}

UnsavedWork::~UnsavedWork()
{
    workWindows().removeOne(this);
}

void UnsavedWork::reject()
{
    if (m_dropping || mayLeave())
        leave();
}

bool UnsavedWork::mayDrop() const
{
    const QString question = unsavedWork();
    return question.isEmpty() || Ui::instance().question(question, windowTitle(), Ui::DefaultNo);
}

bool UnsavedWork::closeDropping()
{
    m_dropping = true;
    const bool closed = close();
    m_dropping = false;
    return closed;
}

void UnsavedWork::closesAsking(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &UnsavedWork::reject);
}

void UnsavedWork::cancelsDropping(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { leave(); });
}

bool UnsavedWork::mayLetAllGo()
{
    QList<UnsavedWork *> working;
    for (UnsavedWork *window : std::as_const(workWindows())) {
        if (window->isVisible() && !window->unsavedWork().isEmpty())
            working.append(window);
    }
    // The modeless windows first: a modal editor is the one in front.
    std::stable_partition(working.begin(), working.end(), [](const UnsavedWork *window) { return !window->isModal(); });
    for (const UnsavedWork *window : std::as_const(working)) {
        if (!window->mayDrop())
            return false;
    }
    for (UnsavedWork *window : std::as_const(working)) {
        if (!window->closeDropping())
            return false;
    }
    return true;
}

bool UnsavedWork::mayLetMeetGo()
{
    QList<UnsavedWork *> working;
    for (UnsavedWork *window : std::as_const(workWindows())) {
        if (window->isVisible() && !window->unsavedMeetWork().isEmpty())
            working.append(window);
    }
    for (const UnsavedWork *window : std::as_const(working)) {
        if (!Ui::instance().question(window->unsavedMeetWork(), window->windowTitle(), Ui::DefaultNo))
            return false;
    }
    for (UnsavedWork *window : std::as_const(working))
        window->dropMeetWork();
    return true;
}
