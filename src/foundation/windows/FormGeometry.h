#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Forms are laid out in twips, as they were designed; on screen a pixel is
// 15 twips (96 dots per inch), and Qt scales that on high-resolution screens.
class FormGeometry
{
public:
    static constexpr int TwipsPerPixel = 15;

    // The form's fixed size and the font forms were designed in (MS Sans
    // Serif 8, printed by its metric twin), so captions fit their controls.
    static void setUpForm(QWidget *form, int width, int height);
    static QRect rect(int left, int top, int width, int height);
    static QSize size(int width, int height);
    // Places the widget at left, top with the size, all in twips.
    static void place(QWidget *widget, int left, int top, int width, int height);
    // Names the control as its form names it (code and tests find it by that
    // name; none when name is null) and places it.
    template <typename Widget>
    static Widget *named(Widget *widget, const char *name, int left, int top, int width, int height)
    {
        if (name)
            widget->setObjectName(QString::fromLatin1(name));
        place(widget, left, top, width, height);
        return widget;
    }
};
