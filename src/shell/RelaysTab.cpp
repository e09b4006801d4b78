#include "shell/RelaysTab.h"

#include "shell/OptionFrame.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

RelaysTab::RelaysTab(QWidget *parent)
    : QWidget(parent)
{
    m_ages = new QListWidget(this);
    m_ages->setObjectName(QStringLiteral("lsRelayAges"));
    auto *grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("relayGrid"));
    auto *all = new QPushButton(QStringLiteral("View/edit all relays"), this);
    all->setObjectName(QStringLiteral("rlShowMeets"));
    all->setToolTip(QStringLiteral("Display all meets and allow manual entry of results"));
    // The window of all relay results is not here yet.
    all->setEnabled(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_ages, 0, 0, 3, 1);
    layout->addWidget(new OptionFrame(QStringLiteral("Sex"), {QStringLiteral("opF"), QStringLiteral("opM")},
                                      {QStringLiteral("F"), QStringLiteral("M")}, this),
                      0, 1);
    layout->addWidget(OptionFrame::courses(QStringLiteral("op_Course"), this), 0, 2);
    layout->addWidget(grid, 1, 1, 1, 2);
    layout->addWidget(all, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
}

void RelaysTab::setAgeGroups(QList<AgeGroup> groups)
{
    m_ages->clear();
    for (AgeGroup &group : groups)
        m_ages->addItem(group.AgeString());
    if (m_ages->count() > 0)
        m_ages->setCurrentRow(0);
}
