/*
 * An application-wide event filter catches each Show of a dialog that is a window, other than the
 * walked one. It queues the dialog's closing on a zero timer, so the closing happens once the
 * dialog's event loop runs.
 */
#include "ModalCloser.h"

#include "platform/windows/UnsavedWork.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

ModalCloser::ModalCloser(QWidget &walked) : m_walked(&walked)
{
    qApp->installEventFilter(this);
}

ModalCloser::~ModalCloser()
{
    qApp->removeEventFilter(this);
}

void ModalCloser::closeUnkept(QWidget &window)
{
    // A window holding unsaved work drops it; a dialog is rejected, never accepted; anything else
    // is simply closed.
    if (auto *work = qobject_cast<UnsavedWork *>(&window))
        work->closeDropping();
    else if (auto *dialog = qobject_cast<QDialog *>(&window))
        dialog->reject();
    else
        window.close();
}

bool ModalCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != m_walked) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow()) {
            const QPointer<QDialog> shown(dialog);
            QTimer::singleShot(0, this, [shown] {
                if (shown && shown->isVisible())
                    closeUnkept(*shown);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
