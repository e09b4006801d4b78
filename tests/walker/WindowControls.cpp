/*
 * Finds in a window the controls a walk can type into and run, and names each so a later run finds
 * it again. inputs and actions list what is reachable now. input, button, action and tabBar turn a
 * recorded name back into its object by comparing nameOf of each candidate. A control without an
 * object name of its own is counted among the window's children in findChildren order, so its name
 * holds while the window builds its children in the same order.
 */
#include "WindowControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

namespace {

// Only a control whose top-level window is this one, shown and enabled, is counted.
bool reachable(const QWidget &window, const QWidget &control)
{
    return control.window() == &window && control.isVisible() && control.isEnabled();
}

// The control of that class and name: an object name, or "<class>#<n>".
template <typename Control>
Control *byName(QWidget &window, const QString &name)
{
    // The first control whose name matches wins; a later one of the same object name is never
    // found.
    for (Control *control : window.findChildren<Control *>()) {
        if (WindowControls::nameOf(window, *control) == name)
            return control;
    }
    return nullptr;
}

// A grid's cell editor and a combo box's own box and popup are parts of their view: a view or
// combo box among the parents leaves the control out.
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
    // Names starting "qt_" are the toolkit's own and count as unnamed.
    if (!control.objectName().isEmpty() && !control.objectName().startsWith(QLatin1String("qt_")))
        return control.objectName();
    const QString kind = QString::fromLatin1(control.metaObject()->className());
    // n counts the earlier children of the same class and the same object name, so the third
    // unnamed QTabBar is "QTabBar#2".
    int n = 0;
    for (QObject *other : window.findChildren<QObject *>()) {
        if (other == &control)
            return kind + u'#' + QString::number(n);
        if (QString::fromLatin1(other->metaObject()->className()) == kind && other->objectName() == control.objectName())
            ++n;
    }
    // Reached only for a control that is not a child of the window: the class alone.
    return kind;
}

QList<QWidget *> WindowControls::inputs(QWidget &window)
{
    QList<QWidget *> found;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!reachable(window, *control) || insideAView(*control))
            continue;
        // A read-only line edit is left out; item views and combo boxes are taken whole.
        if (auto *box = qobject_cast<QLineEdit *>(control); box && !box->isReadOnly())
            found << control;
        else if (qobject_cast<QAbstractItemView *>(control) || qobject_cast<QComboBox *>(control))
            found << control;
    }
    return found;
}

QStringList WindowControls::actions(QWidget &window)
{
    QStringList found;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // A tab bar's own buttons (scroll arrows, close buttons) are left out; its tabs come as
        // "tab:" entries below.
        if (reachable(window, *button) && !insideAView(*button) && !qobject_cast<QTabBar *>(button->parentWidget()))
            found << QStringLiteral("button:") + nameOf(window, *button);
    }
    // Actions are gathered both as children and as added to widgets, so one can come twice; the
    // name check keeps one entry. Separators and actions that open a submenu are skipped.
    QList<QAction *> all = window.findChildren<QAction *>();
    for (QWidget *control : window.findChildren<QWidget *>())
        all << control->actions();
    for (QAction *action : all) {
        const QString name = QStringLiteral("action:") + nameOf(window, *action);
        if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu() && !found.contains(name))
            found << name;
    }
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        if (!reachable(window, *bar))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            // The current tab is left out: a bar of four tabs on tab 1 gives "tab:QTabBar#0:0",
            // ":2" and ":3".
            if (i != bar->currentIndex() && bar->isTabEnabled(i))
                found << QStringLiteral("tab:%1:%2").arg(nameOf(window, *bar)).arg(i);
        }
    }
    return found;
}

QWidget *WindowControls::input(QWidget &window, const QString &name)
{
    return byName<QWidget>(window, name);
}

QAbstractButton *WindowControls::button(QWidget &window, const QString &name)
{
    return byName<QAbstractButton>(window, name);
}

QAction *WindowControls::action(QWidget &window, const QString &name)
{
    // Searched in the same two places actions gathers from, children first.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (nameOf(window, *action) == name)
            return action;
    }
    for (QWidget *control : window.findChildren<QWidget *>()) {
        for (QAction *action : control->actions()) {
            if (nameOf(window, *action) == name)
                return action;
        }
    }
    return nullptr;
}

QTabBar *WindowControls::tabBar(QWidget &window, const QString &name)
{
    return byName<QTabBar>(window, name);
}

QChar WindowControls::accessKey(const QString &caption)
{
    // "&&" is a literal ampersand, so the search steps past both: "Save && &Close" gives 'C'. An
    // ampersand at the end gives none.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return caption.at(at + 1).toUpper();
    }
    return {};
}
