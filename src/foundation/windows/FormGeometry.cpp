#include "foundation/windows/FormGeometry.h"

#include "foundation/windows/FrameRoom.h"

#include "platform/printer/PrintFonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace {

// The forms were measured in MS Sans Serif, which is narrower than its
// metric twin: a caption that no longer fits its control is given the room
// it needs, up to the edge of the control's parent, when the form is first
// shown.
class CaptionFitter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *form = qobject_cast<QWidget *>(watched)) {
                form->removeEventFilter(this);
                FrameRoom::fit(form);
                fitCaptions(form);
            }
        }
        return false;
    }

private:
    static bool showsOneLine(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            return !label->wordWrap() && label->pixmap().isNull();
        return qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget);
    }

    // The room up to the nearest control to the right on the same line, or
    // to the edge of the parent.
    static int roomOf(const QWidget *widget)
    {
        const QWidget *parent = widget->parentWidget();
        // Within a frame, the room ends at its side line.
        const auto *frame = qobject_cast<const QGroupBox *>(parent);
        int right = frame ? frame->contentsRect().right() + 1 : parent->width();
        const QRect own = widget->geometry();
        for (const QObject *object : parent->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(object);
            if (!sibling || sibling == widget || sibling->isWindow())
                continue;
            const QRect other = sibling->geometry();
            const bool sameLine = other.top() < own.bottom() && other.bottom() > own.top();
            if (sameLine && other.left() > own.left())
                right = std::min(right, other.left() - 1);
        }
        return std::max(right - own.left(), own.width());
    }

    // A caption is widened into the room it has; one that still does not
    // fit is set in a smaller size, so it shows whole without running
    // under its neighbour.
    static void fitCaption(QWidget *widget)
    {
        if (widget->sizeHint().width() <= widget->width())
            return;
        const int room = roomOf(widget);
        widget->resize(std::min(widget->sizeHint().width(), room), widget->height());
        QFont font = widget->font();
        while (widget->sizeHint().width() > room && font.pointSizeF() > MinimumPointSize) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            widget->setFont(font);
        }
        widget->resize(std::min(widget->sizeHint().width(), room), widget->height());
    }

    static void fitCaptions(QWidget *form)
    {
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (showsOneLine(widget) && widget->parentWidget())
                fitCaption(widget);
        }
    }

    static constexpr qreal MinimumPointSize = 6;
};

} // namespace

void FormGeometry::setUpForm(QWidget *form, int width, int height)
{
    PrintFonts::installSubstitutions();
    form->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    form->setFixedSize(size(width, height));
    static CaptionFitter fitter;
    form->installEventFilter(&fitter);
}

QRect FormGeometry::rect(int left, int top, int width, int height)
{
    return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

QSize FormGeometry::size(int width, int height)
{
    return {width / TwipsPerPixel, height / TwipsPerPixel};
}

void FormGeometry::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}
