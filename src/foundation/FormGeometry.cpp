#include "foundation/FormGeometry.h"

#include "platform/printer/PrintFonts.h"

#include <QWidget>

void FormGeometry::setUpForm(QWidget *form, int width, int height)
{
    PrintFonts::installSubstitutions();
    form->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    form->setFixedSize(size(width, height));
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
