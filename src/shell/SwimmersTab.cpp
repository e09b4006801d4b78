#include "shell/SwimmersTab.h"

#include "roster/Squads.h"
#include "shell/OptionFrame.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

SwimmersTab::SwimmersTab(QWidget *parent)
    : QWidget(parent)
{
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("lsSquads"));
    m_squads->setToolTip(QStringLiteral("Select squad to list"));
    m_swimmers = new QListWidget(this);
    m_swimmers->setObjectName(QStringLiteral("lsSwimmers"));
    m_swimmers->setToolTip(QStringLiteral("Select swimmer"));
    auto *times = new QTableView(this);
    times->setObjectName(QStringLiteral("SwmrTimes"));

    auto *buttons = new QVBoxLayout;
    for (const auto &[name, caption, tip] : {std::tuple{"printBest", "Print best times", ""},
                                             std::tuple{"btShowMeets", "Show meets", "Show all swimmer's meets"},
                                             std::tuple{"Plot", "Plot", "PLot selected stroke"}}) {
        auto *button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        // The swimmers' times and printouts are not here yet.
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_squads, 0, 0, 2, 1);
    layout->addWidget(new OptionFrame(QStringLiteral("Sex"), {QStringLiteral("Sex0"), QStringLiteral("Sex1")}, {QStringLiteral("F"), QStringLiteral("M")}, this), 0, 1);
    layout->addWidget(m_swimmers, 1, 1);
    layout->addWidget(OptionFrame::courses(QStringLiteral("opCourse"), this),
                      0, 2);
    layout->addWidget(times, 1, 2);
    layout->addLayout(buttons, 1, 3);
    layout->setColumnStretch(2, 2);
}

void SwimmersTab::clearLists()
{
    m_swimmers->clear();
    m_squads->clear();
}

bool SwimmersTab::hasSquads() const
{
    return m_squads->count() > 0;
}

void SwimmersTab::fillSquads(Squads &squads)
{
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
        auto *item = new QListWidgetItem(squads.SquadName());
        item->setData(Qt::UserRole, squads.squadkey());
        m_squads->addItem(item);
    }
}
