#include "foundation/windows/KindValidator.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

KindValidator::KindValidator(QObject *parent, std::function<bool(const QString &)> takes)
    : QValidator(parent), m_takes(std::move(takes))
{
    if (auto *box = qobject_cast<QLineEdit *>(parent))
        box->installEventFilter(this);
}

QValidator::State KindValidator::validate(QString &input, int &) const
{
    // Never Invalid: the box would drop the key, and the reader would see a
    // text nobody typed.
    return m_takes(input) ? Acceptable : Intermediate;
}

bool KindValidator::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    // An acceptable text the box answers itself; the validator must still
    // be the box's own.
    if (box == nullptr || box->validator() != this || m_takes(box->text()))
        return QValidator::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit box->returnPressed();
            emit box->editingFinished();
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A popup (a menu, a completer) takes the focus for a moment only.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && box->isModified())
            emit box->editingFinished();
    }
    return QValidator::eventFilter(watched, event);
}
