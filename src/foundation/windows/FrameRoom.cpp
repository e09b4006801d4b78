/*
 * Moves the controls of each titled group box down together until the topmost starts at the box's
 * contents top, then lengthens the box by however far the lowest control now runs past that
 * contents rect.
 */
#include "foundation/windows/FrameRoom.h"

#include <QGroupBox>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

QList<QWidget *> controlsOf(QGroupBox *box)
{
    QList<QWidget *> controls;
    for (QObject *child : box->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow())
            controls << control;
    }
    return controls;
}

void fitFrame(QGroupBox *box)
{
    box->ensurePolished();
    const QRect inside = box->contentsRect();
    const QList<QWidget *> controls = controlsOf(box);
    int highest = INT_MAX;
    int lowest = INT_MIN;
    for (const QWidget *control : controls) {
        highest = std::min(highest, control->geometry().top());
        lowest = std::max(lowest, control->geometry().bottom());
    }
    // An empty frame, or one whose controls already start at or below the contents top, is left
    // alone.
    if (controls.isEmpty() || highest >= inside.top())
        return;
    const int down = inside.top() - highest;
    for (QWidget *control : controls)
        control->move(control->x(), control->y() + down);
    // Example: lowest 100, moved down 6, contents bottom 102 gives past 4, so the box grows 4
    // pixels.
    const int past = lowest + down - inside.bottom();
    if (past > 0)
        box->resize(box->width(), box->height() + past);
}

} // namespace

void FrameRoom::fit(QWidget *form)
{
    for (QGroupBox *box : form->findChildren<QGroupBox *>()) {
        if (!box->title().isEmpty())
            fitFrame(box);
    }
}
