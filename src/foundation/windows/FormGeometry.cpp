#include "foundation/windows/FormGeometry.h"

#include "platform/printer/PrintFonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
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

    static void fitCaptions(QWidget *form)
    {
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (!showsOneLine(widget) || !widget->parentWidget())
                continue;
            const int needed = widget->sizeHint().width();
            const int room = widget->parentWidget()->width() - widget->x();
            if (needed > widget->width())
                widget->resize(std::min(needed, std::max(room, widget->width())), widget->height());
        }
    }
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
