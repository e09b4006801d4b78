#include "support/windows/CaptionCheck.h"

#include <QCheckBox>
#include <QDir>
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
        else if (widget->geometry().right() >= widget->parentWidget()->width())
            cut << caption + ": past the edge";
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
