#include "platform/windows/UnsavedWork.h"

#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"

#include "platform/Ui.h"
#include "platform/windows/TypedWork.h"
#include "platform/windows/WindowAction.h"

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

UnsavedWork::UnsavedWork(QWidget *parent) : QDialog(parent), m_typed(new TypedWork(*this))
{
    workWindows().append(this);
}

UnsavedWork::~UnsavedWork()
{
    workWindows().removeOne(this);
}

// Esc, the title bar and Close reach here from the toolkit: a failure while
// leaving is told and the window stays.
void UnsavedWork::reject()
{
    CommandGuard::run(QStringLiteral("close the window"), [this] {
        // A cell refused as it is taken keeps the window, reopened to be mended.
        if (!m_typed->storeOpenCells() && !m_dropping)
            return;
        if (m_dropping || mayLeave())
            leave();
    });
}

QString UnsavedWork::unsavedWork() const
{
    QString question = ownWork();
    if (question.isEmpty() && m_typed->typed())
        question = QStringLiteral("The changes made in ") + windowTitle() + QStringLiteral(" have not been saved.") + u'\r' +
                   QStringLiteral("Close the window and drop them?");
    return question;
}

void UnsavedWork::workKept()
{
    m_typed->kept();
}

bool UnsavedWork::editedSinceKept() const
{
    return m_typed->typed();
}

void UnsavedWork::holdsNoWork(QWidget &control)
{
    m_typed->holdsNoWork(control);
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
    WindowAction::on(button, this, GuardedSlot(QStringLiteral("close the window"), [this] { reject(); }));
}

void UnsavedWork::cancelsDropping(QAbstractButton *button)
{
    WindowAction::on(button, this, GuardedSlot(QStringLiteral("drop the work"), [this] { leave(); }));
}

bool UnsavedWork::askEach(const std::function<QString(const UnsavedWork &)> &asked, QList<UnsavedWork *> &letGo)
{
    letGo.clear();
    // A cell still being typed is taken (or refused, which stops the way
    // out) before anyone is asked.
    bool taken = true;
    for (UnsavedWork *window : QList<UnsavedWork *>(workWindows())) {
        if (window->isVisible())
            taken = window->m_typed->storeOpenCells() && taken;
    }
    if (!taken)
        return false;
    for (UnsavedWork *window : std::as_const(workWindows())) {
        if (window->isVisible() && !asked(*window).isEmpty())
            letGo.append(window);
    }
    // The modeless windows first: a modal editor is the one in front.
    std::stable_partition(letGo.begin(), letGo.end(), [](const UnsavedWork *window) { return !window->isModal(); });
    for (const UnsavedWork *window : std::as_const(letGo)) {
        if (!Ui::instance().question(asked(*window), window->windowTitle(), Ui::DefaultNo)) {
            letGo.clear();
            return false;
        }
    }
    return true;
}

bool UnsavedWork::mayLetAllGo()
{
    QList<UnsavedWork *> letGo;
    if (!askEach([](const UnsavedWork &window) { return window.unsavedWork(); }, letGo))
        return false;
    // Every window let go is closed, even after one that stays open: the
    // user said Yes to each, and none is left half dropped.
    bool allClosed = true;
    for (UnsavedWork *window : std::as_const(letGo))
        allClosed = window->closeDropping() && allClosed;
    return allClosed;
}

bool UnsavedWork::mayLetMeetGo()
{
    QList<UnsavedWork *> letGo;
    if (!askEach([](const UnsavedWork &window) { return window.unsavedMeetWork(); }, letGo))
        return false;
    for (UnsavedWork *window : std::as_const(letGo))
        window->dropMeetWork();
    return true;
}

#include "moc_UnsavedWork.cpp"
