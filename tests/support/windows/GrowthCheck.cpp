/*
 * Shows a form and notes its designed size, its named grids' sizes and the overlaps among its
 * controls, then grows it and reports what got worse. Overlaps are found by walking sibling
 * widgets depth-first into containers that hold controls. Each is kept as a text line, so those
 * already present at the designed size can be set aside.
 */
#include "support/windows/GrowthCheck.h"

#include "support/windows/CaptionCheck.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QSet>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace {

// Controls sit on forms, frames, tab pages and the pages of a wizard; the
// insides of grids, lists, spin boxes and drop-down lists are theirs alone.
bool holdsControls(const QWidget *widget)
{
    return !qobject_cast<const QAbstractScrollArea *>(widget) && !qobject_cast<const QAbstractSpinBox *>(widget)
        && !qobject_cast<const QComboBox *>(widget);
}

QString nameOf(const QWidget *widget)
{
    // An unnamed widget is named by its class, so two unnamed siblings of one class give the same
    // line.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

// Each pair of sibling controls that overlap, and each control past its
// parent's edge, as a line.
void collectOverlaps(const QWidget &form, const QWidget *parent, QSet<QString> &overlaps)
{
    QList<const QWidget *> shown;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        // Windows among the children, such as dialogs parented to the form, and widgets hidden
        // relative to the form are left out.
        if (child && !child->isWindow() && child->isVisibleTo(&form))
            shown << child;
    }
    // Each pair is checked once: three shown siblings give the pairs (0,1), (0,2) and (1,2).
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!parent->rect().contains(shown[i]->geometry()))
            overlaps << nameOf(shown[i]) + " runs past the edge of " + nameOf(parent);
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                overlaps << nameOf(shown[i]) + " overlaps " + nameOf(shown[j]);
        if (holdsControls(shown[i]))
            collectOverlaps(form, shown[i], overlaps);
    }
}

QSet<QString> overlapsOf(const QWidget &form)
{
    QSet<QString> overlaps;
    collectOverlaps(form, &form, overlaps);
    return overlaps;
}

} // namespace

QStringList growthFaults(QWidget &form, const QStringList &grids)
{
    QStringList faults;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        faults << "it was never shown";
    const QSize designed = form.size();
    // Only a form without a layout is held to this.
    if (!form.layout() && form.minimumSize() != designed)
        faults << "its smallest size is not its designed size";
    const QSet<QString> designedOverlaps = overlapsOf(form);
    QList<QSize> gridSizes;
    for (const QString &grid : grids) {
        const QWidget *control = form.findChild<QWidget *>(grid);
        // A missing grid keeps an invalid size in its slot, so gridSizes stays aligned with grids
        // by index.
        gridSizes << (control ? control->size() : QSize());
        if (!control)
            faults << grid + ": not in the form";
    }

    form.resize(designed + QSize(300, 200));
    // The window system answers the resize; the layouts follow its event.
    const bool grown = QTest::qWaitFor([&] { return form.size() == designed + QSize(300, 200); }, 5000);
    // Runs the layout requests posted by the resize before any size is read.
    QCoreApplication::sendPostedEvents();
    if (!grown)
        faults << "it did not grow";
    for (qsizetype i = 0; i < grids.size(); ++i) {
        const QWidget *control = form.findChild<QWidget *>(grids[i]);
        // Width and height must both strictly grow; an equal size either way is a fault.
        if (control && (control->width() <= gridSizes[i].width() || control->height() <= gridSizes[i].height()))
            faults << grids[i] + ": did not grow";
    }
    for (const QString &overlap : overlapsOf(form))
        if (!designedOverlaps.contains(overlap))
            faults << overlap;

    const QString name = form.objectName();
    // The name changes only for the screenshot's file name and is put back at once.
    form.setObjectName(name + "_grown");
    keepScreenshot(form);
    form.setObjectName(name);
    // Put away, not closed: a window holding work would ask.
    form.hide();
    return faults;
}

QStringList growthFaults(const std::vector<GrowingWindow> &windows)
{
    QStringList faults;
    for (const GrowingWindow &window : windows) {
        // The form is destroyed at the end of each pass, after its faults are read.
        const std::unique_ptr<QWidget> form = window.open();
        for (const QString &fault : growthFaults(*form, window.grids))
            faults << form->objectName() + ": " + fault;
    }
    return faults;
}
