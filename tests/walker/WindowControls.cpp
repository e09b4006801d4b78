#include "WindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

bool reachable(const QWidget &window, const QWidget &control)
{
    return control.window() == &window && control.isVisible() && control.isEnabled();
}

// The control of that class and name: an object name, or "<class>#<n>".
template <typename Control>
Control *byName(QWidget &window, const QString &name)
{
    for (Control *control : window.findChildren<Control *>()) {
        if (WindowControls::nameOf(window, *control) == name)
            return control;
    }
    return nullptr;
}

bool insideAView(const QWidget &control)
{
    for (const QWidget *at = control.parentWidget(); at; at = at->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(at) || qobject_cast<const QComboBox *>(at))
            return true;
    }
    return false;
}

} // namespace

QString WindowControls::nameOf(QWidget &window, QObject &control)
{
    if (!control.objectName().isEmpty() && !control.objectName().startsWith(QLatin1String("qt_")))
        return control.objectName();
    const QString kind = QString::fromLatin1(control.metaObject()->className());
    int n = 0;
    for (QObject *other : window.findChildren<QObject *>()) {
        if (other == &control)
            return kind + u'#' + QString::number(n);
        if (QString::fromLatin1(other->metaObject()->className()) == kind && other->objectName() == control.objectName())
            ++n;
    }
    return kind;
}

QList<QWidget *> WindowControls::inputs(QWidget &window)
{
    QList<QWidget *> found;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!reachable(window, *control) || insideAView(*control))
            continue;
        if (auto *box = qobject_cast<QLineEdit *>(control); box && !box->isReadOnly())
            found << control;
        else if (qobject_cast<QAbstractItemView *>(control) || qobject_cast<QComboBox *>(control))
            found << control;
        else if (auto *tick = qobject_cast<QAbstractButton *>(control); tick && tick->isCheckable())
            found << control;
    }
    return found;
}

QWidget *WindowControls::input(QWidget &window, const QString &name)
{
    return byName<QWidget>(window, name);
}
