/*
 * Step 2 fills a multi-selection list with the club's squads, each item carrying its squad key in
 * Qt::UserRole, and reads the selection back as ChosenSquad values in list order. The "Select all
 * squads" box sets every item's selection to the box's checked state. A choice in the list calls
 * the callback given to setOnChoice, if one is set.
 */
#include "entries/wizard/SquadChoiceStep.h"

#include "entries/wizard/WizardControls.h"
#include "platform/GuardedSlot.h"
#include "platform/windows/ListChoice.h"
#include "roster/Squads.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

SquadChoiceStep::SquadChoiceStep(QWidget *parent)
    : QWidget(parent)
{
    m_sqdlist = new QListWidget;
    m_sqdlist->setObjectName(QStringLiteral("sqdlist"));
    m_sqdlist->setSelectionMode(QAbstractItemView::MultiSelection);
    m_allSquads = WizardControls::named<QCheckBox>("allSquads", QStringLiteral("Select all squads"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sqdlist);
    layout->addWidget(m_allSquads);
    // With no callback set, a choice does nothing here.
    ListChoice::connect(m_sqdlist, this, GuardedSlot(QStringLiteral("choose the squads"), [this] {
                            if (m_chosen)
                                m_chosen();
                        }));
    // Unchecking the box deselects every squad, including ones chosen by hand.
    WindowAction::on(m_allSquads, this, GuardedSlot(QStringLiteral("select all squads"), [this](bool checked) {
                for (int i = 0; i < m_sqdlist->count(); ++i)
                    m_sqdlist->item(i)->setSelected(checked);
            }));
}

void SquadChoiceStep::fill(Squads &squads, Database &db)
{
    m_sqdlist->clear();
    // buildTable starts the squads at the top of the table, and the loop reads one squad per row
    // until endFile.
    for (squads.buildTable(db); !squads.endFile(); squads.moveNext()) {
        auto *item = new QListWidgetItem(squads.SquadName(), m_sqdlist);
        item->setData(Qt::UserRole, squads.squadkey());
    }
}

void SquadChoiceStep::setOnChoice(std::function<void()> chosen)
{
    m_chosen = std::move(chosen);
}

std::vector<ChosenSquad> SquadChoiceStep::chosenSquads() const
{
    std::vector<ChosenSquad> chosen;
    for (int i = 0; i < m_sqdlist->count(); ++i)
        if (const QListWidgetItem *item = m_sqdlist->item(i); item->isSelected())
            chosen.push_back({item->text(), KeptNumber::of(item)});
    return chosen;
}

bool SquadChoiceStep::anyChosen() const
{
    return !m_sqdlist->selectedItems().isEmpty();
}
