/*
 * Picks the swimmers of each free relay team from one list of swimmers not yet on a team, fastest
 * first. A double-click or the >> button adds the chosen line as a free leg; a double-click or <<
 * on the team's list removes the swimmer at that row. Both go through the picker and then picked,
 * which redraws the team and, queued, the candidate list. The two buttons start disabled and are
 * enabled once a line of their list is chosen.
 */
#include "relays/windows/RelayNames.h"

#include "platform/GuardedSlot.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RelayNames::RelayNames(QWidget *parent)
    : RelayLegsDialog(RelayPicker::Kind::Free, parent)
{
    setObjectName(QStringLiteral("RelayNames"));
    setWindowTitle(QStringLiteral("Select relay swimmers"));
    m_swimmers = new QListWidget(this);
    m_swimmers->setObjectName(QStringLiteral("lsSwimmers"));
    m_select = new QPushButton(QStringLiteral(">>"), this);
    m_select->setObjectName(QStringLiteral("Selectkid"));
    m_select->setToolTip(QStringLiteral("Add swimmer to relay"));
    // Enabled by the first choice in the swimmer list, and not disabled again here.
    m_select->setEnabled(false);
    m_remove = new QPushButton(QStringLiteral("<<"), this);
    m_remove->setObjectName(QStringLiteral("RemoveKid"));
    m_remove->setToolTip(QStringLiteral("Remove swimmer from relay"));
    m_remove->setEnabled(false);
    auto *row = new QHBoxLayout;
    auto *swimmers = new QVBoxLayout;
    swimmers->addWidget(listHeading(QStringLiteral("Swimmers not on a team, fastest first"), m_swimmers, this));
    swimmers->addWidget(m_swimmers);
    row->addLayout(swimmers, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_select);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    row->addLayout(buttons);
    candidateArea()->addLayout(row);
    resize(520, 420);

    const QString choose = QStringLiteral("choose the swimmer");
    const GuardedSlot pickSwimmer(QStringLiteral("pick the swimmer"), [this] { selectKid(); });
    const GuardedSlot removeSwimmer(QStringLiteral("remove the swimmer"), [this] { removeKid(); });
    // Choosing a line only enables the button; picking needs a double-click or the button.
    ListChoice::connect(m_swimmers, this, GuardedSlot(choose, [this] { m_select->setEnabled(true); }));
    // Double-click and button share one guarded slot.
    WindowAction::onChoice(m_swimmers, &QListWidget::itemDoubleClicked, this, pickSwimmer);
    WindowAction::on(m_select, this, pickSwimmer);
    ListChoice::connect(m_entrants, this, GuardedSlot(choose, [this] { m_remove->setEnabled(true); }));
    WindowAction::onChoice(m_entrants, &QListWidget::itemDoubleClicked, this, removeSwimmer);
    WindowAction::on(m_remove, this, removeSwimmer);
}

void RelayNames::setEntries(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event)
{
    load(entries, teams, event);
}

// Stroke key 1 is free; lines show names only, with no time.
void RelayNames::fillCandidates() { fillCandidateList(m_swimmers, m_picker.offered(1), 1, false); }

void RelayNames::selectKid()
{
    QListWidgetItem *line = m_swimmers->currentItem();
    // The button may stay enabled after a refill leaves no current line, so a null line does
    // nothing.
    if (line)
        picked(m_picker.addPick(KeptNumber::of(line), 1));
}

void RelayNames::removeKid()
{
    const int row = m_entrants->currentRow();
    // The row is the pick's place in the team's list, which showPicks fills in pick order, empty
    // places included.
    if (row >= 0)
        picked(m_picker.removePick(row));
}

#include "moc_RelayNames.cpp"
