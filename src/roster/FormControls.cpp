#include "roster/FormControls.h"

#include "foundation/FormGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

template <typename Widget>
Widget *placed(Widget *widget, const char *name, int left, int top, int width, int height)
{
    if (name)
        widget->setObjectName(QLatin1String(name));
    FormGeometry::place(widget, left, top, width, height);
    return widget;
}

} // namespace

QLabel *FormControls::label(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    return placed(new QLabel(text, parent), nullptr, left, top, width, height);
}

QLabel *FormControls::blueLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                                int height)
{
    QLabel *caption = placed(new QLabel(text, parent), name, left, top, width, height);
    caption->setStyleSheet(QStringLiteral("color: blue"));
    return caption;
}

QLineEdit *FormControls::textBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return placed(new QLineEdit(parent), name, left, top, width, height);
}

QPushButton *FormControls::button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                  int width, int height)
{
    auto *pushButton = placed(new QPushButton(caption, parent), name, left, top, width, height);
    pushButton->setAutoDefault(false);
    return pushButton;
}

QCheckBox *FormControls::checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                  int width, int height)
{
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

QListWidget *FormControls::listBox(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return placed(new QListWidget(parent), name, left, top, width, height);
}

QComboBox *FormControls::dropDown(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *box = placed(new QComboBox(parent), name, left, top, width, height);
    box->setEditable(false);
    return box;
}

void FormControls::waitForBilling(QPushButton *button)
{
    button->setEnabled(false);
    button->setToolTip(QStringLiteral("Comes with the billing windows"));
}
