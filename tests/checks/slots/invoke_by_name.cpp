// refused: QMetaObject::invokeMethod with the slot's name
#include <QMetaObject>
#include <QObject>

void snippetInvokes(QObject *window)
{
    QMetaObject::invokeMethod(window, "save", Qt::QueuedConnection);
}
