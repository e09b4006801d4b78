/*
 * Builds a titled group box with one radio button per caption, laid out in a row, with the first
 * button checked. Each button's action is re-emitted as optionClicked with that button's position,
 * and chosen() scans the buttons for the checked one.
 */
#include "shell/windows/OptionFrame.h"

#include "platform/GuardedSlot.h"
#include "platform/windows/WindowAction.h"

#include <QHBoxLayout>
#include <QRadioButton>

OptionFrame::OptionFrame(const QString &title, const QStringList &names, const QStringList &captions, QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *layout = new QHBoxLayout(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions[i], this);
        // names.value(i) gives an empty object name when names is shorter than captions, so the
        // captions alone decide how many buttons there are.
        button->setObjectName(names.value(i));
        button->setChecked(i == 0);
        WindowAction::on(button, this,
                GuardedSlot(QStringLiteral("choose the option"), [this, i] { emit optionClicked(i); }));
        layout->addWidget(button);
        m_options << button;
    }
}

int OptionFrame::chosen() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return i;
    // When no button is checked, the first position is returned, the same choice the constructor
    // makes.
    return 0;
}

OptionFrame *OptionFrame::courses(const QString &prefix, QWidget *parent)
{
    return new OptionFrame(QStringLiteral("Course"), {prefix + u'0', prefix + u'1', prefix + u'2'},
                           {QStringLiteral("Yds"), QStringLiteral("Lcm"), QStringLiteral("Scm")}, parent);
}

#include "moc_OptionFrame.cpp"
