#include "support/windows/GrowthCheck.h"

#include "support/windows/CaptionCheck.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace {

// Forms place their controls on the form itself, in frames and on tab pages;
// the insides of grids, lists and other compound controls are theirs alone.
bool holdsControls(const QWidget *widget)
{
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return false;
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    return qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QTabWidget *>(widget)
        || qobject_cast<const QStackedWidget *>(widget) || type == u"QWidget" || type == u"QFrame";
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

// Each pair of sibling controls that overlap, and each control past its
// parent's edge, as a line.
void collectOverlaps(const QWidget &form, const QWidget *parent, QSet<QString> &overlaps)
{
    QList<const QWidget *> shown;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&form))
            shown << child;
    }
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
    QTest::qWait(20);
    const QSize designed = form.size();
    if (form.minimumSize() != designed)
        faults << "its smallest size is not its designed size";
    const QSet<QString> designedOverlaps = overlapsOf(form);
    QList<QSize> gridSizes;
    for (const QString &grid : grids) {
        const QWidget *control = form.findChild<QWidget *>(grid);
        gridSizes << (control ? control->size() : QSize());
        if (!control)
            faults << grid + ": not in the form";
    }

    form.resize(designed + QSize(300, 200));
    QTest::qWait(50);
    if (form.size() != designed + QSize(300, 200))
        faults << "it did not grow";
    for (qsizetype i = 0; i < grids.size(); ++i) {
        const QWidget *control = form.findChild<QWidget *>(grids[i]);
        if (control && (control->width() <= gridSizes[i].width() || control->height() <= gridSizes[i].height()))
            faults << grids[i] + ": did not grow";
    }
    for (const QString &overlap : overlapsOf(form))
        if (!designedOverlaps.contains(overlap))
            faults << overlap;

    const QString name = form.objectName();
    form.setObjectName(name + "_grown");
    keepScreenshot(form);
    form.setObjectName(name);
    form.close();
    return faults;
}
