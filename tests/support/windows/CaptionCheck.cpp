#include "support/windows/CaptionCheck.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPixmap>
#include <QLabel>
#include <QRadioButton>

namespace {

QString captionOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->wordWrap() || !label->pixmap().isNull() ? QString() : label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget) ? button->text()
                                                                                                        : QString();
    return {};
}

// The control to the right on the same line that the caption runs under.
const QWidget *overlapped(const QWidget &form, const QWidget *caption)
{
    const QRect own = caption->geometry();
    for (const QObject *object : caption->parentWidget()->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (!sibling || sibling == caption || !sibling->isVisibleTo(&form))
            continue;
        const QRect other = sibling->geometry();
        const bool sameLine = other.top() < own.bottom() && other.bottom() > own.top();
        if (sameLine && other.left() > own.left() && own.right() >= other.left())
            return sibling;
    }
    return nullptr;
}

// Where a caption must end: a frame's side line, or its parent's edge. A
// control may be wider than its caption: its caption is what must fit.
int edgeOf(const QWidget *parent)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(parent))
        return box->contentsRect().right() + 1;
    return parent->width();
}

// A control of a titled frame above the room inside it (on the frame's
// caption or top line) or below it (on the bottom line).
QString onTheFrame(const QWidget *control)
{
    const auto *box = qobject_cast<const QGroupBox *>(control->parentWidget());
    if (!box || box->title().isEmpty())
        return {};
    const QRect inside = box->contentsRect();
    if (control->geometry().top() < inside.top())
        return "on the caption or top line of \"" + box->title() + "\"";
    if (control->geometry().bottom() > inside.bottom())
        return "on the bottom line of \"" + box->title() + "\"";
    return {};
}

} // namespace

QStringList cutCaptions(const QWidget &form)
{
    QStringList cut;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const QString caption = captionOf(widget);
        if (caption.isEmpty() || !widget->isVisibleTo(&form))
            continue;
        if (widget->width() < widget->sizeHint().width())
            cut << caption + ": cut off";
        else if (widget->x() + widget->sizeHint().width() > edgeOf(widget->parentWidget()))
            cut << caption + ": past the edge";
        else if (const QString line = onTheFrame(widget); !line.isEmpty())
            cut << caption + ": " + line;
        else if (const QWidget *neighbour = overlapped(form, widget))
            cut << caption + ": under " + neighbour->objectName();
    }
    return cut;
}

void keepScreenshot(QWidget &form)
{
    const QString folder = qEnvironmentVariable("CORVALIN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    form.grab().save(folder + "/" + form.objectName() + ".png");
}
