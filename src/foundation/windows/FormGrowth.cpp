/*
 * Keeps a form's designed size as its minimum and, on each resize, places every follower from its
 * designed geometry plus its shares of the growth past that size. A follower's geometry is
 * recorded when it is first followed, so controls must be placed before follow; following again
 * changes only the share.
 */
#include "foundation/windows/FormGrowth.h"

#include "foundation/windows/FormGeometry.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

FormGrowth::FormGrowth(QWidget *form) : QObject(form), m_designed(form->size())
{
    form->setMinimumSize(m_designed);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form->installEventFilter(this);
}

void FormGrowth::follow(QWidget *control, Share share)
{
    for (Follower &follower : m_followers)
        if (follower.control == control) {
            follower.share = share;
            return;
        }
    m_followers.push_back({control, control->geometry(), share});
}

void FormGrowth::followArea(QWidget *page, const QRect &twips, Share share)
{
    // The area is converted from twips as the controls were placed; only a control's top-left
    // corner must lie inside it.
    const QRect area = FormGeometry::rect(twips.left(), twips.top(), twips.width(), twips.height());
    for (QObject *child : page->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && area.contains(control->pos()))
            follow(control, share);
    }
}

bool FormGrowth::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        grow(static_cast<QResizeEvent *>(event)->size());
    return QObject::eventFilter(watched, event);
}

void FormGrowth::grow(const QSize &size)
{
    // A form at its designed size grows nothing, as dx and dy never fall below 0. Example:
    // designed 476 wide, resized to 576, growX 0.5 adds lround(0.5 * 100) = 50 to the width.
    const int dx = std::max(0, size.width() - m_designed.width());
    const int dy = std::max(0, size.height() - m_designed.height());
    const auto part = [](double share, int growth) { return int(std::lround(share * growth)); };
    for (const Follower &follower : m_followers) {
        QWidget *control = follower.control;
        // A control destroyed meanwhile is skipped.
        if (!control)
            continue;
        const Share &share = follower.share;
        const int width = share.growX > 0 ? follower.designed.width() + part(share.growX, dx) : control->width();
        const int height = share.growY > 0 ? follower.designed.height() + part(share.growY, dy) : control->height();
        control->setGeometry(follower.designed.left() + part(share.moveX, dx), follower.designed.top() + part(share.moveY, dy),
                             width, height);
    }
}
