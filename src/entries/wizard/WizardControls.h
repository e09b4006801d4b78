#pragma once

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <initializer_list>

// Making the entry wizard's named controls, shared by its steps.
namespace WizardControls {

template <typename Control>
Control *named(const char *name, const QString &caption = QString(), const QString &tip = QString())
{
    auto *control = new Control(caption);
    control->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        control->setToolTip(tip);
    return control;
}

inline QLineEdit *textBox(const char *name, const QString &tip = QString())
{
    auto *box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    return box;
}

// Options of which exactly one is chosen.
inline void optionGroup(QObject *owner, std::initializer_list<QRadioButton *> options)
{
    auto *group = new QButtonGroup(owner);
    for (QRadioButton *option : options)
        group->addButton(option);
}

} // namespace WizardControls
